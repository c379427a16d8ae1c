#include "shell/game_main.h"

#include "core/game_db.h"
#include "core/game_state.h"
#include "core/log.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "shell/command_line.h"
#include "shell/draw_test.h"
#include "shell/headless_tournament.h"
#include "shell/lap_submit_command.h"
#include "shell/menu_loop.h"
#include "shell/online_command.h"
#include "shell/race_session.h"
#include "shell/replay_command.h"
#include "shell/replay_verify.h"
#include "shell/screenshot_after.h"
#include "shell/settings_window.h"
#include "shell/show_screen.h"
#include "shell/show_track.h"
#include "shell/online_play.h"
#include "shell/start_up.h"
#include "shell/store_bridge.h"
#include "shell/track_check_command.h"
#include "shell/track_info.h"
#include "shell/windowed_race.h"

namespace {

// No tool window and no command-line race was asked for: the player starts the game. A
// headless run with nothing to do only starts up and ends.
bool PlaysTheGame(const CommandLineOptions& options) {
  return !options.headless && !options.drawTest && options.trackInfo.empty() && options.showTrack.empty() && options.showScreen.empty() &&
         options.race.track.empty() && options.tournament.empty() && options.replay.empty() &&
         options.join.empty();
}

// The settings window first (unless asked not to), then the game with what it saved.
int PlayTheGame(const CommandLineOptions& options) {
  if (!options.noSettingsWindow) {
    if (!RunSettingsWindow(options.lang)) return 0;
    ReadTimingAndScreen();
  }
  return RunMenus(options);
}

}  // namespace

int Main(const CommandLineOptions& options) {
  if (options.headless) UseVirtualClock(0);
  SetHeadlessGraphics(options.headless);
  SetFramePacing(!options.noVsync);
  if (!StartUp(options)) return 1;
  // A headless run's clock reads like a real one within each step (the same seed, the same
  // readings): rules that test the clock's value must not favour some ships over others.
  if (options.headless) SetVirtualClockJitter(UpdateInterval, options.seed ? *options.seed : 0);
  if (options.screenshotAfterMs) InstallScreenshotAfter(*options.screenshotAfterMs, options.screenshotFile);
  int status = options.drawTest ? RunDrawTest(options) : 0;
  if (!options.trackInfo.empty()) status = RunTrackInfo(options);
  if (!options.drawTest && !options.showTrack.empty()) status = RunShowTrack(options);
  if (!options.drawTest && options.showTrack.empty() && !options.showScreen.empty()) status = RunShowScreen(options);
  if (options.serve) status = RunServeCommand(options);
  if (!options.join.empty() && options.headless) status = RunJoinCommand(options);
  // Joining in a window: the game starts in the server's lobby.
  if (!options.join.empty() && !options.headless) {
    JoinOnStart(options.join, options.driverName, options.race.ship);
    status = RunMenus(options);
  }
  if (options.listServers) status = RunServersCommand(options);
  if (!options.race.track.empty() && options.headless && !options.serve) status = RunHeadlessRace(options);
  if (!options.race.track.empty() && !options.headless) status = RunWindowedRace(options);
  if (!options.tournament.empty()) status = RunTournamentCommand(options);
  if (!options.replay.empty()) status = RunReplayCommand(options);
  if (!options.verifyReplay.empty()) status = RunVerifyReplay(options);
  if (!options.submitLap.empty()) status = RunSubmitLapCommand(options);
  if (!options.checkTrack.empty()) status = RunTrackCheckCommand(options);
  if (PlaysTheGame(options)) status = PlayTheGame(options);
  CloseGameDb();
  Log("End Program");
  CloseStoreBridge();
  CloseLogFile();
  return status;
}
