/*
 * Runs --race in the game window. RunWindowedRace refuses headless graphics. RunRace builds
 * RaceOptions from the command, prepares the race, and may create a scripted driver seeded from
 * --seed. It then runs the race through TCommandLineRaceClient and prints the result rows to
 * stdout. The client lets the driver think before each step and ends a race with no player once
 * every ship is done.
 */
#include "shell/windowed_race.h"

#include <cstdio>
#include <optional>

#include "core/controls.h"
#include "core/game_state.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "race/race_control.h"
#include "race/scripted_driver.h"
#include "shell/command_line.h"
#include "shell/game_window.h"
#include "shell/race_session.h"
#include "shell/race_start.h"
#include "track/track.h"
#include "shell/command_messages.h"

namespace {

// With no player (--ship 0) nobody presses continue: the race ends once every ship is home.
class TCommandLineRaceClient : public TMenuRaceClient {
 public:
  explicit TCommandLineRaceClient(TScriptedDriver* driver) : driver_(driver) {}
  // A scripted player looks and decides once a step, before the ships move.
  void Step() override {
    // Think runs only in racing mode, not while paused.
    if (driver_ && Track->mode == kModeRacing) driver_->Think();
    TMenuRaceClient::Step();
  }
  int ProcessEvents() override {
    // Only a race with no player car ends here; any other case is left to the base client.
    if (!TCar::SelectPlayerCar() && AllShipsDone() && Track->mode == kModeRacing) {
      QuitRace();
      return 1;
    }
    return TMenuRaceClient::ProcessEvents();
  }

 private:
  TScriptedDriver* driver_;
};

int RunRace(const RaceCommand& command, uint64_t seed) {
  RaceOptions race;
  race.track = command.track;
  // The player drives ship 1 unless the command line picks another (or 0: nobody).
  race.ship = command.ship < 0 ? 1 : command.ship;
  if (command.players == 2) race.ship2 = SecondPlayerShip(command, race.ship);
  race.type = command.type;
  race.difficulty = command.difficulty;
  race.laps = command.laps;
  race.assist = command.assist;
  if (!PrepareRace(race)) {
    TellNoSuchTrack(race.track);
    return 2;
  }
  std::optional<TScriptedDriver> driver;
  TDriverKind kind;
  // An unrecognised driver name leaves driver empty, and nullptr goes to both the controls and the
  // client.
  if (ParseDriverKind(command.driver, kind)) driver.emplace(kind, seed);
  // controls, seated and client are created after driver and live through RunRaceInWindow, so they
  // are destroyed before the driver they point to.
  const ScriptAtTheControls controls(driver ? &*driver : nullptr);
  const TSeatedPlayers seated(command.players);
  TCommandLineRaceClient client(driver ? &*driver : nullptr);
  RunRaceInWindow(client, command.record);
  std::fputs(FormatResults(RaceResultRows()).c_str(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int RunWindowedRace(const CommandLineOptions& options) {
  if (HeadlessGraphics()) {
    // The same status 2 that a track that fails to load gives.
    std::fprintf(stderr, "quorvex: a race in a window cannot run with --headless\n");
    return 2;
  }
  // Without --seed the scripted driver is seeded with 0.
  return RunInCommandLineWindow(options, options.race.track,
                                [&options] { return RunRace(options.race, options.seed ? *options.seed : 0); });
}
