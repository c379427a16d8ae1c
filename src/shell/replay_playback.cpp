/*
 * Checks that a replay can run here and sets its race up again from the recorded settings, grid
 * and seed. It also replays a race silently to its end, and feeds the recorded controls into the
 * race step by step. TReplayPlayback, TKeepTheMusic and TQuietRaceHooks each borrow global race
 * state in their constructor and give it back in their destructor, so their lifetimes mark what a
 * replay changes.
 */
#include "shell/replay_playback.h"


#include "core/game_state.h"
#include "platform/audio_driver.h"
#include "race/car.h"
#include "race/engine_fingerprint.h"
#include "race/race.h"
#include "track/track.h"
#include "track/track_file.h"
#include "race/screen_message.h"
#include "race/replay_ships.h"
#include "shell/replay_recorder.h"

std::string ReplayMismatch(const TReplay& replay) {
  // The version is compared first, so a replay from another version is refused before its track is
  // looked up.
  if (replay.gameVersion != VersionText) {
    return "it was recorded with version " + replay.gameVersion + " of the game, this is " + VersionText;
  }
  const std::string track = TrackFileChecksum(replay.track);
  // An empty checksum means no readable track file of that name was found.
  if (track.empty()) return "there is no track named '" + replay.track + "'";
  if (track != replay.trackChecksum) return "the track '" + replay.track + "' has changed since it was recorded";
  // Replays recorded before the fingerprint of the values hold the whole file's.
  if (replay.settingsChecksum != EngineSettingsFingerprint() && replay.settingsChecksum != EngineFileFingerprint()) {
    return "it was recorded with other engine settings";
  }
  return std::string();
}

bool PrepareReplayRace(const TReplay& replay) {
  RaceOptions race;
  race.track = replay.track;
  race.ship = replay.PlayerShip(1);
  race.ship2 = replay.PlayerShip(2);
  race.type = replay.raceType;
  race.difficulty = replay.difficulty;
  race.laps = replay.laps;
  race.assist = replay.assist;
  // A replay is watched, not chosen: the menus' choice for the next race stays as it was.
  const RaceOptions chosen{"", 0, 0, RaceType, Difficulty, LapCount, std::nullopt};
  const bool prepared = PrepareRace(race);
  ChooseRace(chosen);
  if (!prepared) return false;
  // A grid snapshot that does not fit the prepared race also counts as a failed set-up, and the
  // seed is then left unset.
  if (!ApplyGridSnapshot(replay.ships)) return false;
  SeedRace(replay.seed);
  return true;
}

bool RerunRace(const TReplay& replay) {
  // Sounds are muted for the silent run and the previous mute state is put back afterwards,
  // whether or not the race was prepared.
  const TQuietRaceHooks quiet(false);
  const bool muted = SoundsMuted();
  SetSoundsMuted(true);
  bool prepared = false;
  {
    // Kept only around the set-up, so the race's music hook is back in place before the steps run.
    const TKeepTheMusic music;
    prepared = PrepareReplayRace(replay);
  }
  if (prepared) {
    TReplayPlayback playback(replay);
    while (!playback.Over()) StepRace();
  }
  SetSoundsMuted(muted);
  // What the quiet run queued is history: no countdown voice or lap message comes back.
  SoundQueue.clear();
  TScreenMessage::ClearAll();
  TCar::ResetChannelsAll();
  return prepared;
}

// seatsBefore_ is captured in the initialiser before any seat is changed. The header declares
// otherTaps_ before tap_, so the other taps are set aside before this tap is installed. Example:
// computerDrove holding only kComputerDrovePlayer2 puts seat 1 on Replay and seat 2 on Computer.
TReplayPlayback::TReplayPlayback(const TReplay& replay)
    : TPeopleControls(replay.People()),
      replay_(replay),
      seatsBefore_(AllSeatHands()),
      tap_(this) {
  for (int player = 1; player <= replay.People(); ++player) cursors_.emplace_back(*replay.ControlsOf(player));
  SetControlSource(this);
  const bool every = replay.computerDrove & TReplay::kComputerDroveAllPlayers;
  SetSeatHands(1, every ? TSeatHands::Computer : TSeatHands::Replay);
  const bool second = every || (replay.computerDrove & TReplay::kComputerDrovePlayer2);
  SetSeatHands(2, second ? TSeatHands::Computer : TSeatHands::Replay);
}

TReplayPlayback::~TReplayPlayback() {
  SetAllSeatHands(seatsBefore_);
  SetControlSource(nullptr);
}

// Slots beyond the recorded people stay zero; only the first cursors_.size() states are passed on.
void TReplayPlayback::BeforeStep() {
  std::array<uint8_t, kMaxPeople> states{};
  for (size_t i = 0; i < cursors_.size(); ++i) states[i] = cursors_[i].Next();
  Set(states.data(), static_cast<int>(cursors_.size()));
}

void TReplayPlayback::Seek(uint32_t updates) {
  for (TReplayCursor& cursor : cursors_) cursor.Seek(updates);
}

// Player 1's cursor stands for all of them, because BeforeStep and Seek move every cursor
// together.
bool TReplayPlayback::Over() const { return cursors_.front().Done() >= replay_.controls.Updates(); }

TKeepTheMusic::TKeepTheMusic() {
  // The race track is made sure to exist before the swap, which leaves an empty startMusic hook in
  // the track for as long as this object lives.
  EnsureRaceTrack();
  std::swap(startMusic_, Track->hooks.startMusic);
}

TKeepTheMusic::~TKeepTheMusic() {
  // The hook is given back only if a track still exists.
  if (Track) std::swap(startMusic_, Track->hooks.startMusic);
}

// Starts from default hooks; the tournament race number is always carried over, and the start
// signal and music title only with keepMusic.
TQuietRaceHooks::TQuietRaceHooks(bool keepMusic) : saved_(Race().hooks) {
  TRaceHooks quiet;
  if (keepMusic) {
    quiet.startSignal = saved_.startSignal;
    quiet.musicTitle = saved_.musicTitle;
  }
  quiet.tournamentRaceNumber = saved_.tournamentRaceNumber;
  Race().hooks = quiet;
}
