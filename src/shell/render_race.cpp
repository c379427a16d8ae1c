#include "shell/render_race.h"

#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/render_driver.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_control.h"
#include "race/race_hud.h"
#include "race/race_views.h"
#include "race/screen_message.h"
#include "race/wrong_way.h"
#include "race/star_field.h"
#include "race/weapon.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/random.h"
#include "shell/screenshot_after.h"
#include "track/track.h"
#include "core/game_types.h"

namespace {

constexpr int kEditorMenu = 4;
constexpr int kKeyF5 = 116;
// The race background scrolls slower than the track and the other way.
constexpr double kStarZoom = -0.01;

std::function<void()>& RaceInterface() {
  static std::function<void()> drawInterface;
  return drawInterface;
}

std::function<void(float)>& RaceWorldLayer() {
  static std::function<void(float)> drawLayer;
  return drawLayer;
}

std::function<void()>& RaceOverlay() {
  static std::function<void()> drawOverlay;
  return drawOverlay;
}

// The interface layer over the frozen race or the editor.
void DrawInterface() {
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  SetScale(1, 1);
  if (RaceInterface()) {
    RaceInterface()();
  } else if (Track->mode == kModePaused) {
    DrawTextAligned(TLocale::getText("Paused"), float(ScreenW / 2), float(ScreenH / 2), 1, 1, 1, 1);
  }
  PollSystem();
}

// The race through the current view's camera: its track, ships, weapons, race map and HUD.
void DrawRacingView(float tween) {
  // The star field comes with the track, over its grid (DrawRaceBackdrop).
  Track->Draw(tween);
  TParticle::DrawParticlesAll(tween);
  TCar::DrawAll(tween);
  if (RaceWorldLayer()) RaceWorldLayer()(tween);
  TWeapon::DrawAll(tween);
  Track->DrawMiniMap(0);
  DrawViewInfo();
}

void DrawPausedView() {
  Track->Draw(1);
  TCar::DrawAll(1);
  Track->DrawMiniMap(0);
  DrawViewInfo();
}

// A dark line along the edge of every view after the first, so that no race seems to run
// into the one beside it.
void DrawViewDividers() {
  SetDrawState(0, 0, 0, 1, kBlendAlpha);
  SetScale(1, 1);
  const std::vector<TRaceView*>& views = RaceViews();
  for (size_t i = 1; i < views.size(); ++i) {
    const TRaceView& view = *views[i];
    if (view.x > 0) DrawRect(float(view.x - 1), float(view.y), 3, float(view.h));
    if (view.y > 0) DrawRect(float(view.x), float(view.y - 1), float(view.w), 3);
  }
  SetDrawState(255, 255, 255, 1, kBlendLight);
}

// The race, for one player or two alike: each seat's view through its own camera (the whole
// window for one), then over the whole window the dividers, the start banner and the pause screen or
// the results of a race of two.
void DrawRaceViews(float tween) {
  const bool paused = Track->mode == kModePaused;
  for (TRaceView* view : RaceViews()) {
    const TInRaceView current(*view, true);
    SetDrawState(255, 255, 255, 1, kBlendLight);
    if (paused) {
      DrawPausedView();
    } else {
      DrawRacingView(tween);
    }
  }
  DrawViewDividers();
  DrawGridBanner();
  if (paused) {
    DrawInterface();
  } else {
    DrawSplitResults();
  }
}

void DrawByMode(float tween) {
  switch (Track->mode) {
    case kModeEditing:
      Track->Draw(tween);
      Track->DrawMiniMap(0);
      break;
    case kEditorMenu:
      Track->Draw(tween);
      DrawInterface();
      break;
    default:
      break;
  }
}

void DrawDebugOverlay() {
  if (!DebugMode) return;
  SetDrawState(255, 255, 255, 1, kBlendLight);
  SetScale(1, 1);
  DrawTextAligned("Fps: " + std::to_string(Fps), 50, float(ScreenH - 30), 0, 0, 1, 1);
}

// Taken from the finished back buffer before it is shown: after the flip its contents are gone.
void SaveScreenshotOnF5() {
  if (!KeyHit(kKeyF5)) return;
  const std::string path = ScreenshotPath(EffectRand(1, 999));
  Log((SaveScreenshot(path) ? "Screenshot saved: " : "Screenshot could not be saved: ") + path);
}

}  // namespace

void DrawRaceBackdrop() {
  if (Track && Track->mode == kModeRacing && DetailLevel != 0 && Stars) Stars->draw(CameraX, CameraY, kStarZoom);
}

void SetRaceInterface(std::function<void()> drawInterface) { RaceInterface() = std::move(drawInterface); }

std::function<void()> SetRaceOverlay(std::function<void()> drawOverlay) {
  std::swap(RaceOverlay(), drawOverlay);
  return drawOverlay;
}

std::function<void(float)> SetRaceWorldLayer(std::function<void(float)> drawLayer) {
  std::swap(RaceWorldLayer(), drawLayer);
  return drawLayer;
}

std::string ScreenshotPath(int number) { return SaveFolder + "screenshot_" + std::to_string(number) + ".png"; }

void CountFrame() {
  const int now = MilliSecs();
  if (now > FpsSecondStart + 1000) {
    FpsSecondStart = now;
    Fps = FrameCount;
    FrameCount = 0;
  }
}

bool DrawRaceStill() {
  if (!Track || Track->mode == kModeIdle) return false;
  SetDrawState(255, 255, 255, 1, kBlendLight);
  ArrangeRaceViews(ScreenW, ScreenH);
  if (Track->mode == kModeEditing || Track->mode == kEditorMenu) {
    Track->Draw(1);
  } else {
    // The track and the ships only: the information drawn with them reads keys of its own
    // (the results' scrolling), which are the question's.
    for (TRaceView* view : RaceViews()) {
      const TInRaceView current(*view, true);
      SetDrawState(255, 255, 255, 1, kBlendLight);
      Track->Draw(1);
      TCar::DrawAll(1);
    }
    DrawViewDividers();
  }
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  SetScale(1, 1);
  return true;
}

void RenderRace(float tween) {
  CountFrame();
  Cls();
  SetDrawState(255, 255, 255, 1, kBlendLight);
  if (Track) ArrangeRaceViews(ScreenW, ScreenH);
  if (Track && (Track->mode == kModeRacing || Track->mode == kModePaused)) {
    DrawRaceViews(tween);
  } else if (Track) {
    DrawByMode(tween);
  }
  UpdateWrongWayWarnings();
  TScreenMessage::DrawAll();
  if (RaceOverlay()) RaceOverlay()();
  DrawDebugOverlay();
  FrameCount += 1;
  SaveScreenshotOnF5();
  Flip(1);
}
