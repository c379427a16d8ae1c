// A font borrows the characters it lacks from the fall-back face, glyph by glyph, on its own
// baseline; characters it has stay its own.
#include <gtest/gtest.h>

#include "built_in_files.h"
#include "platform/image_font.h"

namespace {

// Both paths name built-in files, which the fixture registers before each test.
constexpr char kSans[] = "incbin::Inc/trebucbd.ttf";
constexpr char kFallback[] = "incbin::Inc/fallback.ttf";
constexpr char32_t kForAll = 0x2200;  // a mathematical sign the sans face lacks; it sits on the baseline
constexpr char32_t kArrow = 0x2192;

class FallbackFontTest : public testing::Test {
 protected:
  void SetUp() override { RegisterBuiltInFiles(); }
  // The fall-back face is a global setting, so it is cleared after each test to keep other fonts
  // unaffected.
  void TearDown() override { SetFallbackFont(""); }
};

// The glyph's bottom edge, in pixels below the top of the line.
int Bottom(TFontSource& source, char32_t code) {
  TGlyphBitmap glyph;
  EXPECT_TRUE(source.RenderGlyph(code, glyph)) << std::hex << uint32_t(code);
  // The bottom edge is the bitmap's top offset plus its height, or -1 when a glyph renders without
  // a bitmap.
  return glyph.pixmap ? glyph.y + glyph.pixmap->height : -1;
}

TEST_F(FallbackFontTest, TheSansFaceLacksWhatTheFallBackHas) {
  auto sans = MakeFreeTypeSource(kSans, 24, 0);
  auto fallback = MakeFreeTypeSource(kFallback, 24, 0);
  ASSERT_TRUE(sans && fallback);
  TGlyphBitmap glyph;
  EXPECT_FALSE(sans->RenderGlyph(kForAll, glyph));
  EXPECT_FALSE(sans->RenderGlyph(kArrow, glyph));
  EXPECT_TRUE(fallback->RenderGlyph(kForAll, glyph));
  EXPECT_TRUE(fallback->RenderGlyph(kArrow, glyph));
}

TEST_F(FallbackFontTest, AMissingCharacterIsDrawnFromTheFallBackOnTheFontsBaseline) {
  auto sans = MakeFreeTypeSource(kSans, 24, 0);
  ASSERT_TRUE(sans);
  // The metrics and the baseline are read before the sans source is moved into the mixed one.
  const int height = sans->LineHeight(), ascender = sans->Ascender();
  const int baseline = Bottom(*sans, U'H');
  // The mixed source owns the sans source, and its line height and ascender stay the sans face's
  // own.
  auto mixed = MakeFallbackSource(std::move(sans), kFallback, 24, 0);
  EXPECT_EQ(mixed->LineHeight(), height);
  EXPECT_EQ(mixed->Ascender(), ascender);
  EXPECT_EQ(Bottom(*mixed, U'H'), baseline) << "its own glyphs stay where they were";
  EXPECT_NEAR(Bottom(*mixed, kForAll), baseline, 1) << "a borrowed glyph stands on the same line";
  TGlyphBitmap glyph;
  EXPECT_FALSE(mixed->RenderGlyph(0x10FFFD, glyph)) << "a character neither face has stays missing";
}

TEST_F(FallbackFontTest, FontsLoadedWithAFallBackSetDrawEveryCharacterEitherHas) {
  ImageFontPtr plain = LoadImageFont(kSans, 20, 0);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->Glyph(kArrow));
  SetFallbackFont(kFallback);
  // The same face loaded again after setting the fall-back gets the arrow and the listed accented
  // and Cyrillic letters, while its own 'A' keeps the same advance.
  ImageFontPtr font = LoadImageFont(kSans, 20, 0);
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->Glyph(kArrow));
  for (const char32_t code : std::u32string(U"Ąą Łł Żż ĘĘ Ãã Õõ Çç Ññ Ёё Жж Щщ Ыы"))
    EXPECT_TRUE(font->Glyph(code)) << std::hex << uint32_t(code);
  EXPECT_EQ(font->Glyph(U'A')->_advance, plain->Glyph(U'A')->_advance);
  SetFallbackFont("");
  EXPECT_FALSE(LoadImageFont(kSans, 20, 0)->Glyph(kArrow)) << "none set, none borrowed";
}

TEST_F(FallbackFontTest, AMissingFallBackFaceLeavesTheFontAsItWas) {
  // A fall-back path with no file behind it still loads the font: Ж comes from the sans face
  // itself and the arrow stays missing.
  SetFallbackFont("incbin::Inc/none.ttf");
  ImageFontPtr font = LoadImageFont(kSans, 20, 0);
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->Glyph(U'Ж'));
  EXPECT_FALSE(font->Glyph(kArrow));
}

}  // namespace
