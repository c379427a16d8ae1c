// The display face the HUD writes lap times with: a time with no value, "--:--:--", must read
// as dashes and colons, so both glyphs need real ink at the sizes the game uses.
#include <gtest/gtest.h>

#include <algorithm>

#include "built_in_files.h"
#include "platform/image_font.h"

namespace {

struct Ink {
  int pixels = 0, minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  int Width() const { return maxX - minX + 1; }
  int Height() const { return maxY - minY + 1; }
};

// The glyph's pixels that are more than half covered, and the box round them.
Ink InkOf(TFontSource& font, uint32_t code) {
  TGlyphBitmap glyph;
  Ink ink;
  if (!font.RenderGlyph(code, glyph) || !glyph.pixmap) return ink;
  for (int y = 0; y < glyph.pixmap->height; ++y) {
    for (int x = 0; x < glyph.pixmap->width; ++x) {
      if ((glyph.pixmap->ReadPixel(x, y) >> 24) < 128) continue;
      ++ink.pixels;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

// Inked rows, and how many separate runs of them there are (a colon has two).
int InkedRowRuns(TFontSource& font, uint32_t code) {
  TGlyphBitmap glyph;
  if (!font.RenderGlyph(code, glyph) || !glyph.pixmap) return 0;
  int runs = 0;
  bool previous = false;
  for (int y = 0; y < glyph.pixmap->height; ++y) {
    bool inked = false;
    for (int x = 0; x < glyph.pixmap->width; ++x) inked = inked || (glyph.pixmap->ReadPixel(x, y) >> 24) >= 128;
    if (inked && !previous) ++runs;
    previous = inked;
  }
  return runs;
}

class HudFont : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { RegisterBuiltInFiles(); }
};

// 14 and 24: the interface's sizes; 32: the race HUD.
INSTANTIATE_TEST_SUITE_P(Sizes, HudFont, testing::Values(14, 24, 32));

}  // namespace

TEST_P(HudFont, DashIsAWideBarNotASpeck) {
  auto font = MakeFreeTypeSource("incbin::Inc/goodtime.ttf", GetParam(), kSmoothFont);
  ASSERT_TRUE(font);
  const Ink dash = InkOf(*font, '-');
  const Ink zero = InkOf(*font, '0');
  ASSERT_GT(zero.pixels, 0);
  EXPECT_GE(dash.Width(), zero.Width() / 2) << "a dash about half a digit wide at least";
  EXPECT_GE(dash.Height(), std::max(2, GetParam() / 12));
  EXPECT_GE(dash.Width(), 2 * dash.Height()) << "twice as wide as it is tall";
}

TEST_P(HudFont, ColonIsTwoDotsStackedAsTallAsHalfADigit) {
  auto font = MakeFreeTypeSource("incbin::Inc/goodtime.ttf", GetParam(), kSmoothFont);
  ASSERT_TRUE(font);
  const Ink colon = InkOf(*font, ':');
  const Ink zero = InkOf(*font, '0');
  EXPECT_EQ(InkedRowRuns(*font, ':'), 2);
  EXPECT_GE(colon.Height(), zero.Height() / 2);
  EXPECT_GE(colon.pixels, 2 * std::max(4, GetParam() * GetParam() / 100));
}
