/*
 * Draws the start-up picture and the loading bar straight through the platform drawing calls,
 * outside the interface. ShowSplash runs its own frame loop and afterwards leaves the draw state
 * at full white with light blending. ShowLoading draws a single frame for each call.
 */
#include "shell/loading_screen.h"

#include "core/draw_helpers.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/window_close.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/render_driver.h"

namespace {
constexpr int kEnter = 13, kSpace = 32, kEscape = 27;
}  // namespace

void ShowSplash(TImage* image, int durationMs) {
  FlushMouse();
  FlushKeys();
  // The level starts at black and climbs 5 a frame, so the fade takes 51 frames to reach 255.
  // holdStart moves on each of those frames, so durationMs counts only from the first fully bright
  // frame.
  int level = 0;
  int holdStart = MilliSecs();
  SetDrawState(level, level, level, 1, kBlendAlpha);
  for (;;) {
    if (level < 255) {
      level += 5;
      SetDrawState(level, level, level, 1, kBlendAlpha);
      holdStart = MilliSecs();
    }
    Cls();
    DrawImage(image, static_cast<float>(OffsetX), static_cast<float>(OffsetY));
    Flip();
    PollSystem();
    if (WindowCloseRequested() || KeyDown(kEnter) || KeyDown(kSpace) || KeyDown(kEscape)) break;
    if (MilliSecs() > holdStart + durationMs) break;
  }
  SetDrawState(255, 255, 255, 1, kBlendLight);
}

void ShowLoading(int percent) {
  Cls();
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  DrawImage(ImgSplash1.get(), static_cast<float>(OffsetX), static_cast<float>(OffsetY));
  SetBlend(kBlendLight);
  // The width is ScreenW / 100 in integer division, times percent. With ScreenW 1366 each percent
  // is 13 pixels, and 100 percent gives 1300.
  DrawImageRect(ImgFlare.get(), 0, static_cast<float>(ScreenH - 40), static_cast<float>(ScreenW / 100 * percent), 40);
  Flip();
}
