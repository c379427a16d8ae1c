// The background grid behind the track: lines every 32 pixels, shifted with the view so that
// the grid seems fixed to the world.
#pragma once

#include <cstdint>

class TImage;

// Where the first line of each direction falls: Int(view mod 32), so -37.5 gives -5.
struct TGridShift {
  int x = 0, y = 0;
};
TGridShift GridShift(float viewX, float viewY);

// Every line drawn one by one: glow lines of width 13 in argb with the glow picture, or, with
// no picture, plain lines in the current colour and alpha.
void DrawGridLines(TGridShift shift, TImage* glow, uint32_t argb);

// The same glow grid at the cost of one screen-sized quad: its 32-pixel cell is drawn once by
// DrawGridLines into a corner of the back buffer, read back and laid over the screen repeated.
// The cell is made again only when the picture or colour changes. Over a frame just cleared to
// black, overCleared lays the cell in place of what is there (the same pixels as adding it to
// black) instead of adding it.
void DrawGlowGrid(TGridShift shift, TImage* glow, uint32_t argb, bool overCleared = false);
