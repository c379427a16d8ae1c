#include "shell/leaderboard_play.h"

#include "core/window_close.h"
#include "frontend/gui/gui.h"
#include "frontend/leaderboard_screen.h"
#include "race/replay_codec.h"
#include "shell/gui_events.h"
#include "shell/menu_frame.h"
#include "shell/replay_recorder.h"

int ShowAfterRaceLeaderboard() {
  // An upload goes with the race as recorded so far, which the service runs again.
  SetRaceReplaySource([] {
    return RaceRecorder().Recording() ? EncodeReplay(RaceRecorder().Take(TReplayEnding::Finished)) : std::string();
  });
  SetUpLeaderboardScreen("");
  // The race engine waits meanwhile: its results refresh would take the screen back.
  int result = 0;
  while (result != 1 && kui_CurrentScreenName() == "screen_leaderboards" && !WindowCloseRequested()) {
    MenuFrame(0, 1, 0, "");
    result = ProcessGUIEvents();
  }
  // The back button leads back to the results: the race is not over until they are left.
  if (result != 1 && !WindowCloseRequested()) kui_ShowScreen("screen_raceinfo");
  return result;
}
