// Pixels drawn in a real window (Xvfb and Mesa's software renderer under make test).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "built_in_files.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/glow_line.h"
#include "platform/graphics.h"
#include "platform/graphics_modes.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "platform/pixmap_codecs.h"
#include "platform/render_driver.h"
#include "support/temp_folder.h"

namespace {

// Window size shared by every test here; LitBox and the tiled-image test scan exactly this area.
constexpr int kWidth = 320, kHeight = 240;

// Channels kept as plain ints so EXPECT_NEAR can compare them and print them on failure.
struct Rgb {
  int r, g, b;
};

// Bits 16-23 give red, 8-15 green and 0-7 blue, and the top byte is ignored. For example,
// 0xFFFF0000 reads as (255, 0, 0).
Rgb PixelAt(const TPixmap& pixmap, int x, int y) {
  const uint32_t p = pixmap.ReadPixel(x, y);
  return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

// Grabs a one-pixel pixmap at (x, y) from the screen and reads back its only pixel.
Rgb ScreenPixel(int x, int y) { return PixelAt(GrabPixmap(x, y, 1, 1), 0, 0); }

// Each channel is checked on its own against the same tolerance, and the label tells the failing
// case apart.
void ExpectNear(const Rgb& got, const Rgb& want, int tolerance, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

// Starts inverted, with the mins huge and the maxes -1, so the first lit pixel sets all four
// bounds. If nothing is lit, the box keeps these values and any bound a test expects fails.
struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// The smallest rectangle holding every pixel that is not black.
Box LitBox() {
  const TPixmap screen = GrabPixmap(0, 0, kWidth, kHeight);
  Box box;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The 0xFFFFFF mask drops the top byte, so only colour decides whether a pixel counts as
      // lit.
      if ((screen.ReadPixel(x, y) & 0xFFFFFF) == 0) continue;
      box.minX = std::min(box.minX, x);
      box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y);
      box.maxY = std::max(box.maxY, y);
    }
  }
  return box;
}

// Fills a w x h RGBA8888 pixmap with one ARGB value, then loads it as an image with the given
// flags.
ImagePtr SolidImage(int w, int h, uint32_t argb, int flags) {
  TPixmap pixmap(w, h, kPixelRGBA8888);
  pixmap.ClearPixels(argb);
  return LoadImage(pixmap, flags);
}

// One window is shared by the whole suite. opened_ records whether Graphics returned 1, and every
// test skips if it did not.
class WindowDrawing : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Built-in files are registered before any test loads a font from an incbin:: path.
    RegisterBuiltInFiles();
    opened_ = Graphics(kWidth, kHeight, 0, 0) == 1;
  }
  static void TearDownTestSuite() { EndGraphics(); }

  void SetUp() override {
    if (!opened_) GTEST_SKIP() << "no display to open a window on (run under xvfb-run, as make test does)";
    // Each test starts on a black window with the drawing state reset to full size. LitBox relies
    // on black meaning nothing was drawn.
    ResetDrawState(kWidth, kHeight);
    SetClsColor(0, 0, 0);
    Cls();
  }

  static bool opened_;
};

// Starts false, so tests skip if SetUpTestSuite never managed to open the window.
bool WindowDrawing::opened_ = false;

}  // namespace

// The count a soak compares race after race: a picture's texture is made when it is first
// drawn, made again when its pixels change, and gone with the picture.
TEST_F(WindowDrawing, TexturesAliveFollowPicturesDrawnChangedAndDropped) {
  // Both counts are taken relative to their starting values because the window and its driver
  // outlive each test.
  const int before = RenderDriver().TexturesAlive();
  const int framesBefore = TImage::FramesAlive();
  {
    ImagePtr image = SolidImage(8, 8, 0xFFFF0000u, 0);
    EXPECT_EQ(TImage::FramesAlive(), framesBefore + 1);
    EXPECT_EQ(RenderDriver().TexturesAlive(), before) << "nothing made before the first drawing";
    DrawImage(image.get(), 0, 0);
    DrawImage(image.get(), 10, 0);
    EXPECT_EQ(RenderDriver().TexturesAlive(), before + 1);
    // Locking the frame marks its pixels as changed, so the next draw replaces the texture rather
    // than adding a second one.
    image->Lock(0);
    DrawImage(image.get(), 0, 0);
    EXPECT_EQ(RenderDriver().TexturesAlive(), before + 1) << "the changed picture's old texture goes";
  }
  // Leaving the scope drops the only ImagePtr, and both the frame and its texture go with it.
  EXPECT_EQ(RenderDriver().TexturesAlive(), before);
  EXPECT_EQ(TImage::FramesAlive(), framesBefore);
}

TEST_F(WindowDrawing, ColourAndAlphaAreClampedWhenDrawn) {
  // Colour 300 clamps to 255 and -5 to 0. Alpha 1.7 clamps to opaque, so the rectangle shows its
  // colour exactly.
  SetBlend(kBlendAlpha);
  SetColor(300, -5, 128);
  SetAlpha(1.7f);
  DrawRect(10, 10, 20, 20);
  ExpectNear(ScreenPixel(20, 20), {255, 0, 128}, 0, "opaque, colour clamped");
  SetColor(255, 255, 255);
  // Alpha -0.2 clamps to 0, so white drawn over black leaves the pixel black.
  SetAlpha(-0.2f);
  DrawRect(40, 10, 20, 20);
  ExpectNear(ScreenPixel(50, 20), {0, 0, 0}, 0, "alpha below 0 draws nothing visible");
}

struct BlendCase {
  int mode;
  float alpha;
  Rgb expected;
};

// Worked numbers over grey 100. Alpha mixes 200*0.5 + 100*0.5 = 150, 75 and 50. Light adds the
// colour scaled by alpha to the grey: 100 + 100 = 200, 125, 100. Shade multiplies the grey by the
// colour: 100*200/255 ≈ 78 and 100*50/255 ≈ 20, whatever the alpha. Mask draws at alpha 0.6 but
// leaves the grey at 0.4. Solid ignores alpha 0.1.
TEST_F(WindowDrawing, EachBlendModeMixesWithTheScreenAsItShould) {
  // Colour (200, 50, 0) over grey 100; alpha 0.5 is the byte 127.
  const BlendCase cases[] = {
      {kBlendMask, 0.6f, {200, 50, 0}},   {kBlendMask, 0.4f, {100, 100, 100}}, {kBlendSolid, 0.1f, {200, 50, 0}},
      {kBlendAlpha, 0.5f, {150, 75, 50}}, {kBlendLight, 0.5f, {200, 125, 100}}, {kBlendShade, 0.5f, {78, 20, 0}},
  };
  for (const BlendCase& c : cases) {
    SetClsColor(100, 100, 100);
    Cls();
    SetBlend(c.mode);
    SetColor(200, 50, 0);
    SetAlpha(c.alpha);
    DrawRect(0, 0, 50, 50);
    // The tolerance of 2 allows for rounding of the 127 alpha byte and the blend arithmetic.
    ExpectNear(ScreenPixel(25, 25), c.expected, 2, "blend " + std::to_string(c.mode) + " alpha " + std::to_string(c.alpha));
  }
}

// A 64x32 image handled at its middle and turned 90 degrees becomes 32 wide and 64 tall around
// (100, 100). That gives x from 100-16 = 84 to 115 and y from 100-32 = 68 to 131.
TEST_F(WindowDrawing, MidHandledImageRotatedNinetyDegreesCoversItsTurnedExtent) {
  ImagePtr image = SolidImage(64, 32, 0xFFFFFFFFu, 0);
  MidHandleImage(image.get());
  SetBlend(kBlendSolid);
  SetRotation(90);
  DrawImage(image.get(), 100, 100);
  const Box box = LitBox();
  EXPECT_EQ(box.minX, 84);
  EXPECT_EQ(box.maxX, 115);
  EXPECT_EQ(box.minY, 68);
  EXPECT_EQ(box.maxY, 131);
}

TEST_F(WindowDrawing, ViewportClipsAndFullWindowClipsNothing) {
  SetBlend(kBlendSolid);
  // A full-window rectangle drawn through a 20x30 viewport at (50, 60) lights only x 50..69 and y
  // 60..89.
  SetViewport(50, 60, 20, 30);
  DrawRect(0, 0, kWidth, kHeight);
  const Box box = LitBox();
  EXPECT_EQ(box.minX, 50);
  EXPECT_EQ(box.maxX, 69);
  EXPECT_EQ(box.minY, 60);
  EXPECT_EQ(box.maxY, 89);
  // Setting the viewport back to the whole window lets the same rectangle reach column 0 and the
  // last row.
  SetViewport(0, 0, kWidth, kHeight);
  DrawRect(0, 0, kWidth, kHeight);
  const Box whole = LitBox();
  EXPECT_EQ(whole.minX, 0);
  EXPECT_EQ(whole.maxY, kHeight - 1);
}

// A 100-pixel image sits in a 128-wide texture, so u1 = 100/128 = 0.78125. Drawn at (10, 20), it
// covers exactly 10..109 and 20..119, with no stretch from the unused texture space.
TEST_F(WindowDrawing, HundredPixelImageFillsExactlyItsSizeFromA128Texture) {
  ImagePtr image = SolidImage(100, 100, 0xFF00FF00u, kFilteredImage | kMipmappedImage);
  SetBlend(kBlendAlpha);
  DrawImage(image.get(), 10, 20);
  TGLImageFrame* frame = image->Frame(0);
  ASSERT_TRUE(frame);
  // A non-zero name shows the texture was made by the draw.
  EXPECT_NE(frame->name, 0u);
  EXPECT_EQ(frame->texture_width, 128);
  EXPECT_FLOAT_EQ(frame->u1, 0.78125f);
  const Box box = LitBox();
  EXPECT_EQ(box.minX, 10);
  EXPECT_EQ(box.maxX, 109);
  EXPECT_EQ(box.minY, 20);
  EXPECT_EQ(box.maxY, 119);
  // The bottom-right pixel is read with a tolerance of 8 because filtering samples right at the
  // edge of the used part of the texture.
  ExpectNear(ScreenPixel(109, 119), {0, 255, 0}, 8, "the edge keeps its colour under filtering");
}

TEST_F(WindowDrawing, OvalFillsItsBoxAndLinesPlotTheirLastPixel) {
  SetBlend(kBlendSolid);
  // A 100x60 oval at (20, 30) should light x 20..119 and y 30..89. The tolerance of 1 allows for
  // how its edge is rasterised.
  DrawOval(20, 30, 100, 60);
  const Box box = LitBox();
  EXPECT_NEAR(box.minX, 20, 1);
  EXPECT_NEAR(box.maxX, 119, 1);
  EXPECT_NEAR(box.minY, 30, 1);
  EXPECT_NEAR(box.maxY, 89, 1);
  Cls();
  // With the default argument the end point (30, 200) is plotted. Passing false as the extra
  // argument leaves it out.
  DrawLine(10, 200, 30, 200);
  ExpectNear(ScreenPixel(30, 200), {255, 255, 255}, 0, "last pixel plotted");
  Cls();
  DrawLine(10, 200, 30, 200, false);
  ExpectNear(ScreenPixel(30, 200), {0, 0, 0}, 0, "last pixel left out");
}

TEST_F(WindowDrawing, TextIsDrawnWhereItsGlyphsSayAndMeasuredByAdvances) {
  SetBlend(kBlendSolid);
  SetImageFont(nullptr);
  DrawText("I", 100, 50);
  // The built-in I is a bar in its third column, 2 pixels wide, from one pixel down.
  const Box box = LitBox();
  EXPECT_EQ(box.minX, 100 + 2);
  EXPECT_EQ(box.minY, 50 + 1);
  // Two identical default-font glyphs measure 24, so each advances 12.
  EXPECT_EQ(TextWidth("II"), 24);

  ImageFontPtr font = LoadImageFont("incbin::Inc/trebucbd.ttf", 24, kSmoothFont);
  ASSERT_TRUE(font) << "the embedded bold sans";
  SetImageFont(font.get());
  int expected = 0;
  // The expected width is built the way TextWidth measures: each advance is added and truncated to
  // int after every glyph, not once at the end.
  for (char c : std::string("Race!")) expected = int(float(expected) + font->Glyph(uint32_t(c))->_advance);
  EXPECT_EQ(TextWidth("Race!"), expected);
  EXPECT_GT(TextWidth("Race!"), 40);
  EXPECT_GE(TextHeight(""), 24);
  Cls();
  // With the smooth font drawn under alpha blending, lit pixels must fall within the measured
  // width plus 2 columns and within TextHeight below the start point.
  SetBlend(kBlendAlpha);
  DrawText("Race!", 20, 100);
  const Box text = LitBox();
  EXPECT_GE(text.minX, 20);
  EXPECT_LE(text.maxX, 20 + TextWidth("Race!") + 2);
  EXPECT_GE(text.minY, 100);
  EXPECT_LE(text.maxY, 100 + TextHeight("Race!"));
  SetImageFont(nullptr);
  // A path with no built-in file behind it loads no font.
  EXPECT_FALSE(LoadImageFont("incbin::Inc/none.ttf", 24, kSmoothFont));
}

TEST_F(WindowDrawing, GlowLineIsDrawnWithItsEndColours) {
  ImagePtr glow = SolidImage(16, 16, 0xFFFFFFFFu, kFilteredImage);
  SetBlend(kBlendLight);
  // The glow runs from red at (40, 120) to blue at (240, 120) with width 6 and caps on. Light
  // blending over black shows the end colours directly, and the caps reach 6 beyond each end: 40-6
  // = 34 and 240+6 = 246, whose last lit column is 245.
  TPoly::Line(glow.get(), 0, 40, 120, 0xFFFF0000u, 240, 120, 0xFF0000FFu, 6, true, false);
  const Rgb nearStart = ScreenPixel(45, 120), nearEnd = ScreenPixel(235, 120);
  EXPECT_GT(nearStart.r, 200);
  EXPECT_LT(nearStart.b, 50);
  EXPECT_GT(nearEnd.b, 200);
  EXPECT_LT(nearEnd.r, 50);
  const Box box = LitBox();
  EXPECT_NEAR(box.minX, 34, 1) << "the caps reach width beyond each end";
  EXPECT_NEAR(box.maxX, 245, 1);
}

TEST_F(WindowDrawing, ScreenshotReadsBackWhatWasDrawn) {
  SetBlend(kBlendSolid);
  SetColor(255, 0, 0);
  DrawRect(0, 0, 160, 120);
  SetColor(0, 0, 255);
  DrawRect(160, 120, 160, 120);
  const TPixmap shot = GrabPixmap(0, 0, kWidth, kHeight);
  // Red drawn at the top left must read back at (10, 10), which pins the grab to top-down rows.
  ExpectNear(PixelAt(shot, 10, 10), {255, 0, 0}, 0, "top left is the top of the window");
  ExpectNear(PixelAt(shot, 300, 200), {0, 0, 255}, 0, "bottom right");
  ExpectNear(PixelAt(shot, 300, 10), {0, 0, 0}, 0, "top right");
  TempFolder folder;
  // Saving to PNG and loading it back must give the same pixels bit for bit.
  ASSERT_EQ(SavePixmapPNG(shot, folder.path() + "shot.png", 5), 1);
  const PixmapPtr back = LoadPixmap(folder.path() + "shot.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, shot.pixels);
  Flip(0);
}

TEST_F(WindowDrawing, FlipWithSyncIsPacedToTheRefreshRateEvenWithoutVsync) {
  // Xvfb refuses vsync: the layer paces itself rather than spinning. On the virtual clock
  // only the pacing's own waits move time, so the figures are exact.
  ASSERT_EQ(Graphics(kWidth, kHeight, 0, 60), 1);
  UseVirtualClock(0);
  // On the virtual clock starting at 0, the first flip is due at once and the next 60 each wait
  // 1000/60 ms, ending at exactly 1000.
  for (int i = 0; i < 61; ++i) Flip(-1);
  EXPECT_EQ(MilliSecs(), 1000) << "a window with a refresh rate is paced by the layer: 60 intervals, one second";
  // This sync flip comes before the swap interval is read and before start is taken, so its wait
  // falls outside the 60 measured flips.
  Flip(1);
  if (SDL_GL_GetSwapInterval() == 0) {
    const int start = MilliSecs();
    for (int i = 0; i < 60; ++i) Flip(1);
    EXPECT_EQ(MilliSecs() - start, 1000) << "vsync refused: paced to the refresh rate instead";
  }
  // With pacing off, flips move no virtual time at all.
  SetFramePacing(false);
  const int unpaced = MilliSecs();
  for (int i = 0; i < 20; ++i) Flip(1);
  EXPECT_EQ(MilliSecs(), unpaced) << "pacing lifted";
  SetFramePacing(true);
  UseSystemClock();
  // The clock and pacing are restored and the window reopened with refresh 0, because later tests
  // share this window.
  ASSERT_EQ(Graphics(kWidth, kHeight, 0, 0), 1);
}

TEST_F(WindowDrawing, VsyncOffPacesFramesThatAskForTheRetrace) {
  ASSERT_EQ(Graphics(kWidth, kHeight, 0, 60), 1);
  UseVirtualClock(0);
  // With vertical sync off, flips that ask for sync are still paced: 61 flips take 1000 ms, while
  // the swap interval stays 0.
  SetVerticalSync(false);
  for (int i = 0; i < 61; ++i) Flip(1);
  EXPECT_EQ(MilliSecs(), 1000) << "paced to the refresh rate";
  EXPECT_EQ(SDL_GL_GetSwapInterval(), 0) << "never waits for the retrace";
  SetVerticalSync(true);
  UseSystemClock();
  ASSERT_EQ(Graphics(kWidth, kHeight, 0, 0), 1);
}

// The options change the window while the game runs: its pictures must stay, and drawing
// must reach the whole new size.
TEST_F(WindowDrawing, ChangingTheWindowKeepsItsTexturesAndDrawsToTheNewSize) {
  ImagePtr image = SolidImage(16, 16, 0xFF00FF00u, 0);
  SetBlend(kBlendSolid);
  DrawImage(image.get(), 0, 0);
  const int seq = GraphicsSeq();
  const int frameSeq = image->Frame(0)->seq;
  // Resizes to double size and then back. Each pass checks that the colour survives, the size is
  // new, the context sequence is unchanged and the image's texture is not remade.
  for (const auto& [width, height] : {std::pair{kWidth * 2, kHeight * 2}, std::pair{kWidth, kHeight}}) {
    SetColor(200, 100, 50);
    ASSERT_EQ(ChangeGraphics(width, height, 0, 60), 1);
    EXPECT_EQ(DrawState().color_green, 100) << "the drawing state (colour, font ...) is kept";
    SetColor(255, 255, 255);
    EXPECT_EQ(GraphicsWidth(), width);
    EXPECT_EQ(GraphicsHeight(), height);
    EXPECT_EQ(GraphicsSeq(), seq) << "the same context";
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(kBlendSolid);
    // The 16-pixel image at width-20 covers width-20..width-5. So width-12 lies inside it and
    // width-30 lies on black beside it.
    DrawImage(image.get(), float(width - 20), float(height - 20));
    EXPECT_EQ(image->Frame(0)->seq, frameSeq) << "the texture was not made again";
    ExpectNear(ScreenPixel(width - 12, height - 12), {0, 255, 0}, 0, "drawn in the far corner of " + std::to_string(width));
    ExpectNear(ScreenPixel(width - 30, height - 30), {0, 0, 0}, 0, "nothing beside it");
  }
  // Reopening returns the shared window to 320x240 with refresh 0 for the tests that follow.
  ASSERT_EQ(Graphics(kWidth, kHeight, 0, 0), 1);
}

TEST_F(WindowDrawing, DisplayModesAreListed) {
  const std::vector<TGraphicsMode> modes = GraphicsModes();
  ASSERT_FALSE(modes.empty());
  for (const TGraphicsMode& mode : modes) {
    EXPECT_GT(mode.width, 0);
    EXPECT_GT(mode.height, 0);
    EXPECT_GE(mode.depth, 16);
  }
  // The first listed mode must exist, and an odd 12345x7 size must not.
  EXPECT_TRUE(GraphicsModeExists(modes[0].width, modes[0].height));
  EXPECT_FALSE(GraphicsModeExists(12345, 7));
}

TEST_F(WindowDrawing, ImageRectStretchesTheFrameToTheGivenSize) {
  ImagePtr image = SolidImage(8, 8, 0xFFFFFFFFu, 0);
  SetBlend(kBlendSolid);
  // The 8x8 frame stretched to 50x30 at (10, 20) lights exactly x 10..59 and y 20..49.
  DrawImageRect(image.get(), 10, 20, 50, 30);
  const Box box = LitBox();
  EXPECT_EQ(box.minX, 10);
  EXPECT_EQ(box.maxX, 59);
  EXPECT_EQ(box.minY, 20);
  EXPECT_EQ(box.maxY, 49);
}

TEST_F(WindowDrawing, ReopeningTheWindowRemakesTexturesInTheNewContext) {
  ImagePtr image = SolidImage(16, 16, 0xFF00FF00u, 0);
  SetBlend(kBlendSolid);
  DrawImage(image.get(), 0, 0);
  const int firstSeq = image->Frame(0)->seq;
  // Reopening the window makes a new context, and the frame's seq changes because its texture is
  // remade there.
  ASSERT_EQ(Graphics(kWidth, kHeight, 0, 0), 1);
  EXPECT_NE(image->Frame(0)->seq, firstSeq);
  SetBlend(kBlendSolid);
  SetClsColor(0, 0, 0);
  Cls();
  DrawImage(image.get(), 30, 30);
  ExpectNear(ScreenPixel(35, 35), {0, 255, 0}, 0, "drawn from the remade texture");
}

TEST_F(WindowDrawing, TiledImageRepeatsFromItsStartCornerInsideTheRectangle) {
  // A 4 x 4 picture whose top-left pixel alone is white: every fourth pixel of the rectangle
  // is lit, counted from the start corner, whether that lies inside it or left of it.
  TPixmap pixmap(4, 4, kPixelRGBA8888);
  pixmap.ClearPixels(0xFF000000u);
  pixmap.WritePixel(0, 0, 0xFFFFFFFFu);
  // 40x24 pixels of rectangle hold 10 columns and 6 rows of 4x4 tiles, hence 60 lit pixels. The
  // first lit column is 10 plus the start taken modulo 4: a start of -1 gives 10+3 = 13, and -38
  // gives 10+2 = 12. Rows work the same way: -3 gives 20+1 = 21, and 7 gives 20+3 = 23.
  ImagePtr image = LoadImage(pixmap, kRepeatedImage);
  struct Case {
    float startX, startY;
    int firstX, firstY;
  } cases[] = {{0, 0, 10, 20}, {1, 2, 11, 22}, {-1, -3, 13, 21}, {-38, 7, 12, 23}};
  SetBlend(kBlendSolid);
  for (const Case& c : cases) {
    Cls();
    DrawImageTiled(image.get(), 10, 20, 40, 24, c.startX, c.startY);
    const TPixmap screen = GrabPixmap(0, 0, kWidth, kHeight);
    int lit = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if ((screen.ReadPixel(x, y) & 0xFFFFFF) == 0) continue;
        ++lit;
        EXPECT_TRUE(x >= 10 && x < 50 && y >= 20 && y < 44) << x << "," << y;
        // If x lay before firstX, the remainder would be negative and non-zero, so lit pixels
        // ahead of the expected start corner also fail.
        EXPECT_EQ((x - c.firstX) % 4, 0) << x << " start " << c.startX;
        EXPECT_EQ((y - c.firstY) % 4, 0) << y << " start " << c.startY;
      }
    }
    EXPECT_EQ(lit, 10 * 6) << "start " << c.startX << "," << c.startY;
  }
}
