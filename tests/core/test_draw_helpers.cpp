/*
 * Checks three drawing helpers against the draw state of a headless 800 by 600 graphics context,
 * opened before each test and closed after it: what SetDrawState sets, what DrawTextAligned leaves
 * behind, and how SetColourText parses a colour string.
 */
#include <gtest/gtest.h>

#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "core/draw_helpers.h"

namespace {

class DrawHelpers : public testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessGraphics(true);
    Graphics(800, 600, 0, 60);
  }
  void TearDown() override {
    EndGraphics();
    SetHeadlessGraphics(false);
  }
};

}  // namespace

// The second argument lands in green, the fourth in alpha and the fifth in blend mode, and a
// rotation set beforehand is reset to 0.
TEST_F(DrawHelpers, SetDrawStateSetsBlendAlphaColourAndClearsRotation) {
  SetRotation(33);
  SetDrawState(10, 20, 30, 0.5f, 4);
  const TMax2DGraphics& s = DrawState();
  EXPECT_EQ(s.blend_mode, 4);
  EXPECT_EQ(s.color_alpha, 0.5f);
  EXPECT_EQ(s.color_green, 20);
  EXPECT_EQ(s.tform_rot, 0);
}

// Scale and alpha both read 1 afterwards, although scale was 3 before the call, so the helper
// leaves 1 behind rather than the earlier scale.
TEST_F(DrawHelpers, DrawTextAlignedPutsScaleAndAlphaBack) {
  SetScale(3, 3);
  DrawTextAligned("Lap 1 / 3", 400, 300, 1, 1, 0.4f, 0.3f);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
  EXPECT_EQ(GetAlpha(), 1);
}

// The first two hex digits after $ do not reach the colour; red, green and blue come from the next
// three pairs. A string too short to hold them, such as "$F", sets black.
TEST_F(DrawHelpers, SetColourTextReadsTheColourOrFallsBackToBlack) {
  SetColourText("$FF0066FF");
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r, 0x00);
  EXPECT_EQ(g, 0x66);
  EXPECT_EQ(b, 0xFF);
  SetColourText("$F");
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 0);
}
