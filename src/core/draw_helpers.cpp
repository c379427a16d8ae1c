/*
 * Small wrappers over the platform's global draw state for aligned text, text scales that fit
 * their room and colours from colour texts.
 */
#include "core/draw_helpers.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/draw_state.h"
#include "core/colour.h"

namespace {

// The shift for an alignment: half the size taken as an integer, or the whole size.
float AlignShift(int align, int size, float scale) {
  // The size is halved as an integer before scaling: width 7 at scale 2 shifts by 6, not 7. Any
  // other align shifts by 0.
  if (align == 1) return float(size / 2) * scale;
  if (align == 2) return float(size) * scale;
  return 0;
}

}  // namespace

void SetDrawState(int r, int g, int b, float alpha, int blend) {
  SetBlend(blend);
  SetAlpha(alpha);
  SetColor(r, g, b);
  SetRotation(0);
}

void DrawTextAligned(const std::string& text, float x, float y, int hAlign, int vAlign, float scale, float alpha) {
  x -= AlignShift(hAlign, TextWidth(text), scale);
  y -= AlignShift(vAlign, TextHeight(text), scale);
  SetScale(scale, scale);
  SetAlpha(alpha);
  DrawText(text, x, y);
  SetScale(1, 1);
  SetAlpha(1);
}

float ScaleToFit(const std::string& text, float scale, float room) {
  const int width = TextWidth(text);
  if (width <= 0 || room <= 0) return scale;
  // Text 200 wide in a room of 100 at scale 1 gives 0.5; at scale 0.3 it already fits and stays
  // 0.3. A zero width or room leaves the scale as it is.
  return std::min(scale, room / float(width));
}

void SetColourText(const std::string& text, int fallback) {
  int r = fallback, g = fallback, b = fallback;
  // ParseColour leaves all three untouched for a short text, so the fallback grey survives.
  ParseColour(text, r, g, b);
  SetColor(r, g, b);
}
