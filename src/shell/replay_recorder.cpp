#include "shell/replay_recorder.h"

#include <ctime>

#include "core/controls.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "race/car.h"
#include "race/engine_fingerprint.h"
#include "race/people_controls.h"
#include "race/replay_codec.h"
#include "race/replay_ships.h"
#include "race/seats.h"
#include "track/track.h"
#include "track/track_file.h"

TReplay ReplayOfRaceSetUp() {
  TReplay replay;
  replay.gameVersion = VersionText;
  replay.track = Track ? Track->name : std::string();
  replay.trackChecksum = TrackFileChecksum(replay.track);
  replay.settingsChecksum = EngineSettingsFingerprint();
  replay.raceType = Race().settings.type;
  replay.difficulty = Race().settings.difficulty;
  replay.laps = Race().settings.laps;
  replay.assist = Race().settings.assist;
  replay.seed = RaceSeed();
  replay.startedAt = static_cast<int64_t>(std::time(nullptr));
  replay.ships = TakeGridSnapshot();
  return replay;
}

void TReplayRecorder::Begin() {
  replay_ = ReplayOfRaceSetUp();
  // The replay's two marks: the computer at every person's wheel, or at player 2's alone.
  if (ComputerAtTheWheel(1) && ComputerAtTheWheel(2)) {
    replay_.computerDrove |= TReplay::kComputerDroveAllPlayers;
  } else if (ComputerAtTheWheel(2)) {
    replay_.computerDrove |= TReplay::kComputerDrovePlayer2;
  }
  // A track that cannot be read back (the editor's unsaved work) cannot be replayed.
  recording_ = !replay_.trackChecksum.empty();
  holding_ = false;
}


void TReplayRecorder::BeforeStep() {
  if (!recording_ || holding_ || replay_.controls.Updates() >= kReplayMaxUpdates) return;
  // With nobody in a seat nothing reads its controls: an empty update costs nothing to note.
  // Both records grow together, one update each a step.
  replay_.controls.Append(SeatShip(Race().seats[0]) ? HeldControlStates(1) : 0);
  replay_.controls2.Append(SeatShip(Race().seats[1]) ? HeldControlStates(2) : 0);
}

TReplay TReplayRecorder::Take(TReplayEnding ending) const {
  TReplay replay = replay_;
  replay.ending = ending;
  if (const TCar* player = TCar::SelectPlayerCar()) {
    replay.playerPlace = player->position;
    replay.playerBestLap = player->bestlaptime;
  }
  return replay;
}

TReplayRecorder& RaceRecorder() {
  static TReplayRecorder recorder;
  return recorder;
}
