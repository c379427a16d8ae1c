// The drawing helpers every view uses.
#pragma once

#include <string>

// Blend mode, alpha and colour, and rotation back to 0, in that order.
void SetDrawState(int r, int g, int b, float alpha, int blend);
// hAlign 0 left, 1 centre, 2 right; vAlign 0 top, 1 middle, 2 bottom. Draws at the scale and
// alpha given, then puts scale 1 and alpha 1 back.
void DrawTextAligned(const std::string& text, float x, float y, int hAlign, int vAlign, float scale, float alpha);
// The scale, made smaller when the text at that scale in the current font would be wider than
// room pixels: a long text (a long track name, a long word of another language) shrinks to fit
// its half of a split screen instead of running into the other half.
float ScaleToFit(const std::string& text, float scale, float room);
// The drawing colour from a colour text such as "$FFFF0000"; a text too short to read gives
// the grey level fallback (black unless told; the ships fall back to white).
void SetColourText(const std::string& text, int fallback = 0);
