#include "shell/track_check_play.h"

#include <string>

#include "core/log.h"
#include "core/window_close.h"
#include "frontend/gui/event.h"
#include "frontend/screens.h"
#include "frontend/track_check_screen.h"
#include "platform/clock.h"
#include "progress/track_check.h"
#include "shell/race_session.h"
#include "track/track.h"

namespace {

// The bar is drawn at most this often, in real time: smooth to the eye, and the race between
// two frames costs more than the frame.
constexpr int kFrameEveryMs = 50;

}  // namespace

int CheckEditedTrack() {
  if (!Track) return 0;
  Log("Check track: " + Track->name);
  OpenTrackCheckProgress();
  int lastFrame = SystemMilliSecs() - kFrameEveryMs;
  const auto progress = [&lastFrame](float done) {
    if (WindowCloseRequested()) return false;
    if (SystemMilliSecs() - lastFrame < kFrameEveryMs) return true;
    lastFrame = SystemMilliSecs();
    ShowTrackCheckProgress(done);
    ScreenFrame();
    return !WindowCloseRequested();
  };
  const TTrackCheckReport report = CheckTrack(TrackCheckCalls(progress));
  CloseTrackCheckProgress();
  // Clicks made on the dimmed editor while the ships raced are not the player's next move.
  kui_ClearEvents();
  DiscardHits();
  Log("Check track: " + std::string(report.Sound() ? "sound" : "a problem"));
  if (report.problem == TTrackProblem::kStopped || WindowCloseRequested()) return 0;
  ShowTrackCheckReport(report);
  return 0;
}
