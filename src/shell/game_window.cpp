/*
 * Opens the game window and runs command-line races or replays in one. OpenGameWindow asks for the
 * saved depth and rate only in full screen, then adopts the size actually granted;
 * RunInCommandLineWindow first applies the command line's size and --windowed flag.
 */
#include "shell/game_window.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/settings.h"
#include "core/settings_modes.h"
#include "frontend/gui/gui.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "shell/command_line.h"
#include "shell/game_setup.h"

bool OpenGameWindow(const std::string& title) {
  UpdateScreenOffsets();
  SetGraphicsTitle(title);
  // Full screen asks for the saved depth and rate; a window for neither.
  const int depth = FullScreen ? static_cast<int>(LoadVariable(SettingsPath(), "bitdepth", 16, 32)) : 0;
  const int hertz = FullScreen ? static_cast<int>(LoadVariable(SettingsPath(), "hertz", 0, 1000)) : kWindowHertz;
  if (!Graphics(ScreenW, ScreenH, depth, hertz)) return false;
  // A full-screen mode may differ from the size asked for.
  ScreenW = GraphicsWidth();
  ScreenH = GraphicsHeight();
  // Again after the window opens: the offsets follow ScreenW and ScreenH, which the system may
  // have changed.
  UpdateScreenOffsets();
  SetClsColor(0, 0, 0);
  SetVerticalSync(SavedDisplaySettings().vsync != 0);
  return true;
}

int RunInCommandLineWindow(const CommandLineOptions& options, const std::string& subject,
                           const std::function<int()>& body) {
  const RaceCommand& command = options.race;
  if (command.width > 0) {
    ScreenW = command.width;
    ScreenH = command.height;
  }
  if (command.windowed) FullScreen = 0;
  if (!OpenGameWindow(AppTitle + " - " + subject)) {
    std::fprintf(stderr, "quorvex: the game window could not be opened\n");
    return 2;
  }
  int status = 0;
  {
    TGameSetup setup(options.lang);
    kui_ShowScreen("screen_start");
    status = body();
  }
  EndGraphics();
  return status;
}
