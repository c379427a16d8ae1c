// Packing a font's glyphs into shared pages: each glyph's pixels land whole where its place
// says, apart from every other glyph by the padding, on as few pages as fit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/glyph_pages.h"
#include "platform/graphics.h"

namespace {

// A glyph whose every pixel names it, so that a copy in the wrong place or an overlap shows.
TPixmap Glyph(int w, int h, int id) {
  TPixmap glyph(w, h, kPixelRGBA8888);
  glyph.ClearPixels(0xFF000000u | uint32_t(id));
  return glyph;
}

struct TPlaced {
  TGlyphPlace place;
  int w, h, id;
};

class GlyphPages : public testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessGraphics(true);
    ASSERT_EQ(Graphics(320, 240, 0, 60), 1);
  }
  void TearDown() override {
    EndGraphics();
    SetHeadlessGraphics(false);
  }

  TPlaced Add(int w, int h) {
    const int id = int(placed.size()) + 1;
    placed.push_back({pages.Place(Glyph(w, h, id)), w, h, id});
    return placed.back();
  }

  // Every glyph reads back whole, and the padding around it holds nothing of another glyph.
  void ExpectIntact() {
    const int margin = TGlyphPages::kPadding / 2;
    for (const TPlaced& g : placed) {
      TImage* page = pages.Page(g.place.page);
      ASSERT_NE(page, nullptr);
      const TPixmap& pixels = *page->pixmaps[0];
      for (int y = -margin; y < g.h + margin; ++y) {
        for (int x = -margin; x < g.w + margin; ++x) {
          const bool inside = x >= 0 && y >= 0 && x < g.w && y < g.h;
          const uint32_t argb = pixels.ReadPixel(g.place.x + x, g.place.y + y);
          if (inside) {
            ASSERT_EQ(argb, 0xFF000000u | uint32_t(g.id)) << "glyph " << g.id << " at " << x << "," << y;
          } else if (g.place.x + x >= 0 && g.place.y + y >= 0) {
            ASSERT_EQ(argb >> 24, 0u) << "ink beside glyph " << g.id << " at " << x << "," << y;
          }
        }
      }
    }
  }

  TGlyphPages pages{0};
  std::vector<TPlaced> placed;
};

TEST_F(GlyphPages, ManyGlyphsShareAPageWithoutTouching) {
  for (int i = 0; i < 120; ++i) Add(5 + i % 17, 9 + i % 13);
  EXPECT_EQ(pages.PageCount(), 1);
  ExpectIntact();
}

TEST_F(GlyphPages, AFullPageStartsAnotherAndTheFirstKeepsItsGlyphs) {
  // 48 x 48 glyphs with padding: 9 to a row and 9 rows, so 81 to a page.
  for (int i = 0; i < 100; ++i) Add(48, 48);
  EXPECT_EQ(pages.PageCount(), 2);
  EXPECT_EQ(placed[80].place.page, 0);
  EXPECT_EQ(placed[81].place.page, 1);
  ExpectIntact();
}

TEST_F(GlyphPages, AGlyphLargerThanAPageGetsAPageOfItsOwnSize) {
  Add(10, 10);
  const TPlaced big = Add(TGlyphPages::kPageSize + 40, 30);
  Add(12, 12);
  EXPECT_EQ(big.place.page, 1);
  EXPECT_GE(pages.Page(1)->width, TGlyphPages::kPageSize + 40 + TGlyphPages::kPadding);
  EXPECT_EQ(placed[2].place.page, 0) << "small glyphs still go to the first page";
  ExpectIntact();
}

}  // namespace
