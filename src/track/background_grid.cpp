#include "track/background_grid.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/glow_line.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/render_driver.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"

namespace {

constexpr int kStep = 32;
constexpr float kGlowWidth = 13.0f;
// The cell is read from the middle of a 3 x 3 block of cells, so that the lines on its far
// sides reach into it as they do on the screen (a glow line is 2 x 13 pixels wide).
constexpr int kBlock = 3 * kStep;

void Segment(TImage* glow, float x1, float y1, float x2, float y2, uint32_t argb) {
  if (glow) {
    TPoly::Line(glow, 0, x1, y1, argb, x2, y2, argb, kGlowWidth, true, false);
  } else {
    DrawLine(x1, y1, x2, y2);
  }
}

// The lines of one direction at first + k * 32 while k * 32 <= span + 32, each `length` long.
void DrawLines(int first, int span, int length, bool vertical, TImage* glow, uint32_t argb) {
  for (int k = 0; k * kStep <= span + kStep; ++k) {
    const float at = float(k * kStep + first);
    if (vertical) {
      Segment(glow, at, 0, at, float(length), argb);
    } else {
      Segment(glow, 0, at, float(length), at, argb);
    }
  }
}

// Draws the grid's cell in the window's top-left block and reads it back; what was there is
// put back afterwards, so the frame drawn so far (the star field) is not disturbed. The
// viewport and origin (a half of a split screen) are put back too.
ImagePtr MakeCell(TImage* glow, uint32_t argb) {
  const int windowW = GraphicsWidth(), windowH = GraphicsHeight();
  if (windowW < kBlock || windowH < kBlock) return nullptr;
  int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
  GetViewport(viewX, viewY, viewW, viewH);
  float originX = 0, originY = 0;
  GetOrigin(originX, originY);
  SetOrigin(0, 0);
  ImagePtr saved = LoadImage(GrabPixmap(0, 0, kBlock, kBlock), 0);
  SetViewport(0, 0, kBlock, kBlock);
  SetDrawState(0, 0, 0, 1.0f, kBlendSolid);
  SetScale(1, 1);
  DrawRect(0, 0, kBlock, kBlock);
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  DrawLines(0, kBlock - kStep, kBlock, true, glow, argb);
  DrawLines(0, kBlock - kStep, kBlock, false, glow, argb);
  ImagePtr cell = LoadImage(GrabPixmap(kStep, kStep, kStep, kStep), kRepeatedImage);
  SetDrawState(255, 255, 255, 1.0f, kBlendSolid);
  DrawImage(saved.get(), 0, 0);
  SetViewport(viewX, viewY, viewW, viewH);
  SetOrigin(originX, originY);
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  return cell;
}

struct TCellCache {
  ImagePtr cell;
  const TImage* glow = nullptr;
  uint32_t argb = 0;
  int graphicsSeq = 0;  // the window it was read from: a new one may differ (headless)
};

TCellCache& Cache() {
  static TCellCache cache;
  return cache;
}

}  // namespace

TGridShift GridShift(float viewX, float viewY) {
  return {static_cast<int>(std::fmod(viewX, float(kStep))), static_cast<int>(std::fmod(viewY, float(kStep)))};
}

void DrawGridLines(TGridShift shift, TImage* glow, uint32_t argb) {
  DrawLines(shift.x, ScreenW, ScreenH, true, glow, argb);
  DrawLines(shift.y, ScreenH, ScreenW, false, glow, argb);
}

void DrawGlowGrid(TGridShift shift, TImage* glow, uint32_t argb, bool overCleared) {
  if (!glow) return;
  TCellCache& cache = Cache();
  if (!cache.cell || cache.glow != glow || cache.argb != argb || cache.graphicsSeq != GraphicsSeq()) {
    cache = TCellCache{MakeCell(glow, argb), glow, argb, GraphicsSeq()};
  }
  // The cell holds the lines' light already weighted (on black), so it is simply added, or
  // over black simply put in place.
  SetDrawState(255, 255, 255, 1.0f, overCleared ? kBlendSolid : kBlendLight);
  SetScale(1, 1);
  DrawImageTiled(cache.cell.get(), 0, 0, float(ScreenW), float(ScreenH), float(shift.x), float(shift.y));
  SetBlend(kBlendLight);
}
