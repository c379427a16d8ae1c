#include "shell/replay_verify.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_language.h"
#include "core/game_state.h"
#include "progress/replay_library.h"
#include "race/car.h"
#include "race/lap_path_recorder.h"
#include "race/race_control.h"
#include "race/race.h"
#include "race/race_state.h"
#include "shell/command_line.h"
#include "shell/race_engine.h"
#include "shell/race_session.h"
#include "shell/replay_playback.h"
#include "track/track_file.h"

namespace {

// Runs the playback's updates one a pass, noting player 1's laps before each step.
class TVerifyClient : public HeadlessRaceEngineClient, public TRaceStepTap {
 public:
  TVerifyClient(const TReplayPlayback& playback, TLapPathRecorder& laps) : playback_(playback), laps_(laps), tap_(this) {}
  TVerifyClient(const TVerifyClient&) = delete;
  TVerifyClient& operator=(const TVerifyClient&) = delete;

  void BeforeStep() override { laps_.Note(TCar::SelectPlayerCar(1)); }
  void Step() override { StepRace(); }
  int ProcessEvents() override { return playback_.Over() ? 1 : 0; }
  void CheckInput() override {}

 private:
  const TReplayPlayback& playback_;
  TLapPathRecorder& laps_;
  // After the playback's own tap, which sets the controls of the step.
  TStepTapScope tap_;
};

int Refuse(const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "quorvex: cannot verify the replay %s: %s\n", file.c_str(), reason.c_str());
  return 2;
}

// Player 1, player 2, then the computer's ships by team.
std::vector<const TCar*> Seats() {
  std::vector<const TCar*> seats(TCar::list().begin(), TCar::list().end());
  const auto rank = [](const TCar* ship) { return ship->controller == 1 ? 0 : ship->controller == 2 ? 1 : 2; };
  std::stable_sort(seats.begin(), seats.end(), [&rank](const TCar* a, const TCar* b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a->id < b->id;
  });
  return seats;
}

// Whether the computer driver steered ship in the replayed race: its own ships, and the
// people's that the replay says it steered (a headless race, player 2 beside a script).
bool ComputerDrove(const TCar& ship, const TReplay& replay) {
  return ship.controller == 0 || (ship.IsHuman() && (replay.computerDrove & TReplay::kComputerDroveAllPlayers)) ||
         (ship.controller == 2 && (replay.computerDrove & TReplay::kComputerDrovePlayer2));
}

void PrintSeats(const TReplay& replay) {
  int seat = 0;
  for (const TCar* ship : Seats()) {
    std::string line = "seat " + std::to_string(++seat) + " ship " + std::to_string(ship->id) +
                        (ComputerDrove(*ship, replay) ? " computer" : "") + " laps";
    for (const std::string& lap : ship->l_laptimes) line += " " + lap;
    std::puts(line.c_str());
  }
  // The whole race as it ended, the same on every machine that ran it.
  std::printf("hash %s\n", HashText(HashRace(Race())).c_str());
}

bool WriteGhost(const std::string& path, const TGhostLap& lap) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = EncodeGhost(lap);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

int RunVerifyReplay(const CommandLineOptions& options) {
  const std::string& file = options.verifyReplay;
  const TReplayRead read = ReadReplayFile(file);
  const std::string reason = read.ok ? ReplayMismatch(read.replay) : read.reason;
  if (!reason.empty()) return Refuse(file, reason);
  const TReplay& replay = read.replay;
  LoadLanguage("en");
  if (!PrepareReplayRace(replay)) return Refuse(file, "its track does not load");
  TLapPathRecorder laps(replay.track, replay.trackChecksum);
  {
    const TQuietRaceHooks quiet(false);
    TReplayPlayback playback(replay);
    TVerifyClient client(playback, laps);
    RaceEngine(client);
    // The last lap ends on the last update: there is no step after it to note it.
    laps.Note(TCar::SelectPlayerCar(1));
  }
  if (replay.ending == TReplayEnding::CalledOff) {
    CallOffRace();
  } else {
    EndReplayedRace();
  }
  PrintSeats(replay);
  if (!options.ghostOut.empty() && laps.Best() && !WriteGhost(options.ghostOut, *laps.Best())) {
    return Refuse(file, "the ghost cannot be written to " + options.ghostOut);
  }
  return 0;
}
