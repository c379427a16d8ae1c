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

// Between two frames of the bar the race runs for this long in real time: the bar still
// moves smoothly and the close button answers at once, and however slow a frame is to draw
// (a large window on a software renderer), the race keeps most of the time.
constexpr int kRaceBetweenFramesMs = 80;

}  // namespace

int CheckEditedTrack() {
  if (!Track) return 0;
  Log("Check track: " + Track->name);
  OpenTrackCheckProgress();
  int frameDone = SystemMilliSecs() - kRaceBetweenFramesMs;
  const auto progress = [&frameDone](float done) {
    if (WindowCloseRequested()) return false;
    if (SystemMilliSecs() - frameDone < kRaceBetweenFramesMs) return true;
    ShowTrackCheckProgress(done);
    ScreenFrame();
    frameDone = SystemMilliSecs();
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
