#include "frontend/track_check_screen.h"

#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/progress_bar.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "progress/track_check_report.h"

namespace {

// The message box's dimming layer serves the bar too: the editor stays in view but out of reach.
constexpr const char* kBack = "pan_messageboxback";
constexpr const char* kPanel = "pan_editorcheckprogress";

kui_TProgressBar* Bar() { return FindGadget<kui_TProgressBar>("pan_editorcheckprogress/prg_race"); }

}  // namespace

void OpenTrackCheckProgress() {
  PlaceDimmingLayer();
  if (kui_TGadget* panel = kui_GUI::GetPanel(kPanel)) {
    panel->PositionGadget(float(ScreenW / 2) - panel->gW / 2, float(ScreenH / 2) - panel->gH / 2);
  }
  ShowTrackCheckProgress(0);
  kui_GUI::OpenPopUp(kBack);
  kui_GUI::OpenPopUp(kPanel);
}

void ShowTrackCheckProgress(float done) {
  kui_TProgressBar* bar = Bar();
  if (!bar) return;
  const int percent = std::clamp(static_cast<int>(done * 100), 0, 100);
  // Set quietly: the bar's own action event would only be drained and dropped.
  bar->gValue = percent;
  bar->SetText(std::to_string(percent) + " %");
}

void CloseTrackCheckProgress() {
  kui_GUI::ClosePopUp(kPanel);
  kui_GUI::ClosePopUp(kBack);
}

void ShowTrackCheckReport(const TTrackCheckReport& report) {
  MessageBox(TrackCheckHeadingKey(report), 0, TrackCheckDetails(report));
}
