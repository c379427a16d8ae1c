/*
 * Runs the windowed game. RunMenus refuses headless mode, opens the window, keeps a TGameSetup
 * alive for the whole menu loop and ends graphics after it. The loop draws menu frames, gives the
 * online code a tick and handles interface events until one of them, or the window's close button,
 * ends it.
 */
#include "shell/menu_loop.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/log.h"
#include "core/window_close.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "platform/audio_channel.h"
#include "platform/graphics.h"
#include "shell/command_line.h"
#include "shell/game_setup.h"
#include "shell/game_window.h"
#include "shell/gui_events.h"
#include "shell/menu_frame.h"
#include "shell/music_player.h"
#include "shell/online_play.h"

void TellStartUpNotice() {
  // Clearing the notice after its message box makes any later call show nothing.
  if (StartUpNotice.empty()) return;
  MessageBox(StartUpNotice, 0, StartUpNoticeItem);
  StartUpNotice.clear();
}

void RunMenuLoop() {
  ShowStartScreen();
  PlayMusic(-1);
  TellStartUpNotice();
  do {
    if (TChannel* music = MusicChannel()) music->SetVolume(MusicVolume);
    MenuFrame(0, 1, 0, "");
    // When the online tick answers 1, the loop ends before this frame's interface events are
    // handled.
    if (OnlineMenuTick() == 1) break;
  } while (ProcessGUIEvents() != 1 && !WindowCloseRequested());
}

int RunMenus(const CommandLineOptions& options) {
  if (HeadlessGraphics()) {
    std::fprintf(stderr, "quorvex: the menus need a window; leave out --headless\n");
    return 2;
  }
  if (!OpenGameWindow(AppTitle)) {
    std::fprintf(stderr, "quorvex: the game window could not be opened\n");
    return 1;
  }
  {
    // The set-up object lives only in this block, so it is destroyed when the loop ends and before
    // EndGraphics runs.
    TGameSetup setup(options.lang);
    RunMenuLoop();
  }
  EndGraphics();
  return 0;
}
