// The race view drawn in a real window (Xvfb and Mesa's software renderer under make test):
// where a ship lands between two updates, and which parts of the HUD each race type shows.
#include <gtest/gtest.h>

#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "race/race.h"
#include "race/ghost_view.h"
#include "race/race_hud.h"
#include "race/race_control.h"
#include "race/race_views.h"
#include "race_fixture.h"
#include "core/game_media.h"

namespace {

// The window size. ArrangeRaceViews and every pixel region checked below are worked out from it.
constexpr int kWidth = 800, kHeight = 600;

// An opaque white picture of w × h pixels, so IsWhite can measure a drawn picture by its lit area.
// With centred set, MidHandleImage is applied to it.
ImagePtr Solid(int w, int h, bool centred) {
  TPixmap pixmap(w, h, kPixelRGBA8888);
  pixmap.ClearPixels(0xFFFFFFFFu);
  ImagePtr image = LoadImage(pixmap, 0);
  if (centred) MidHandleImage(image.get());
  return image;
}

struct Rgb {
  int r, g, b;
};

Rgb Pixel(const TPixmap& screen, int x, int y) {
  const uint32_t p = screen.ReadPixel(x, y);
  // Red is read from bits 16–23, green from bits 8–15 and blue from bits 0–7; the top byte is
  // ignored.
  return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
}

// Counts the pixels passing the test in the half-open box [x0, x1) × [y0, y1).
int CountLit(const TPixmap& screen, int x0, int y0, int x1, int y1, bool (*test)(const Rgb&)) {
  int lit = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) lit += test(Pixel(screen, x, y)) ? 1 : 0;
  }
  return lit;
}

bool IsWhite(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool IsRed(const Rgb& c) { return c.r > 200 && c.g < 50 && c.b < 50; }

class RaceViewDrawing : public RaceTest {
 protected:
  // opened_ is true only when a real window opened, not when graphics fell back to headless mode.
  static void SetUpTestSuite() { opened_ = Graphics(kWidth, kHeight, 0, 0) == 1 && !HeadlessGraphics(); }
  static void TearDownTestSuite() { EndGraphics(); }

  void SetUp() override {
    // GTEST_SKIP inside SetUp skips the test body, but TearDown still runs, which is why TearDown
    // checks opened_ too.
    if (!opened_) GTEST_SKIP() << "no display to open a window on (run under xvfb-run, as make test does)";
    RaceTest::SetUp();
    ResetDrawState(kWidth, kHeight);
    SetClsColor(0, 0, 0);
    Cls();
    // With a zero camera, world coordinates are screen coordinates.
    CameraX = CameraY = 0;
    Track->prevcamerax = Track->prevcameray = 0;
    ResetRaceHud();
  }
  void TearDown() override {
    if (!opened_) return;
    ImgDamageMeter.reset();
    RaceTest::TearDown();
  }

  static bool opened_;
};

bool RaceViewDrawing::opened_ = false;

struct TweenCase {
  float tween;
  float camera, previousCamera;
  int expectedX;
};

TEST_F(RaceViewDrawing, AShipIsDrawnBetweenItsTwoUpdatesByTheTween) {
  // The ship moves from oldx 100 to x 200: tween 0.5 draws it at 150. In the last case the camera,
  // tweened from 0 to 100, contributes 50, and the ship lands at 200, so the camera offset is
  // added.
  const TweenCase cases[] = {{0, 0, 0, 100}, {0.5f, 0, 0, 150}, {1, 0, 0, 200}, {0.5f, 100, 0, 200}};
  for (const TweenCase& c : cases) {
    Cls();
    TCar& ship = AddShip(200, 300);
    ship.oldx = 100;
    ship.img = Solid(8, 8, true);
    CameraX = c.camera;
    Track->prevcamerax = c.previousCamera;
    ship.Draw(c.tween);
    SetTransform(0, 1, 1);
    const TPixmap screen = GrabPixmap(0, 0, kWidth, kHeight);
    EXPECT_TRUE(IsWhite(Pixel(screen, c.expectedX, 300))) << "tween " << c.tween << " camera " << c.camera;
    EXPECT_EQ(CountLit(screen, 0, 290, kWidth, 310, IsWhite), 64) << "one 8 x 8 picture";
    // Each case rebuilds the fixture, so earlier ships and pictures do not add to the count.
    TearDown();
    SetUp();
  }
}

TEST_F(RaceViewDrawing, ADestroyedShipLeavesOnlyItsShieldGlow) {
  ImgShield = Solid(20, 20, true);
  TCar& ship = AddShip(400, 300);
  ship.img = Solid(8, 8, true);
  ship.damage = 100;
  ship.Draw(1);
  EXPECT_EQ(CountLit(GrabPixmap(0, 0, kWidth, kHeight), 0, 0, kWidth, kHeight, IsWhite), 0);
  ship.shieldalpha = 1;
  ship.colour = "$FFFF0000";
  ship.Draw(1);
  SetTransform(0, 1, 1);
  // Here the ship's colour has been set to red. The 20 × 20 shield gives 400 red pixels in the 40
  // × 40 box round (400, 300), and none of the white body.
  EXPECT_EQ(CountLit(GrabPixmap(0, 0, kWidth, kHeight), 380, 280, 420, 320, IsRed), 400) << "the red shield only";
  ImgShield.reset();
}

// On a road as bright as the ship, the ghost stands out by a dark shadow round it and a body
// that is not the ship's own white, and it carries its label; the ship itself has neither.
TEST_F(RaceViewDrawing, TheGhostStandsOutFromTheShipOnABrightRoad) {
  // The road fails IsWhite (green 170) and fails darkerThanRoad (red 255), so only the ghost's
  // shadow or body can pass either check.
  const Rgb road{255, 170, 40};
  SetClsColor(road.r, road.g, road.b);
  Cls();
  Track->scale = 1;
  TCar& ship = AddShip(200, 300);
  ship.img = Solid(16, 16, true);
  ship.Draw(1);
  // Given the ship's id, which the ghost's drawing is handed along with its point and label.
  DrawGhostShip(TGhostPoint{600, 300, 0}, ship.id, 1, "Ghost");
  SetTransform(0, 1, 1);
  const TPixmap screen = GrabPixmap(0, 0, kWidth, kHeight);
  const auto darkerThanRoad = [](const Rgb& c) { return c.r < 180 && c.g < 120; };
  // Just outside the picture's 16 pixels, inside the shadow's 22.
  EXPECT_GT(CountLit(screen, 589, 289, 611, 311, darkerThanRoad), 100) << "a dark edge round the ghost";
  EXPECT_EQ(CountLit(screen, 189, 289, 211, 311, darkerThanRoad), 0) << "none round the ship";
  const Rgb body = Pixel(screen, 600, 300);
  EXPECT_FALSE(IsWhite(body)) << "the ghost's body is not the ship's white: " << body.r << "," << body.g << "," << body.b;
  EXPECT_TRUE(IsWhite(Pixel(screen, 200, 300)));
  const auto cyanText = [](const Rgb& c) { return c.b > 150 && c.r < 200; };
  EXPECT_GT(CountLit(screen, 560, 240, 640, 268, cyanText), 20) << "its label above it";
  SetClsColor(0, 0, 0);
}

// In a race of two the start banner lies across the foot of each half, never across both.
TEST_F(RaceViewDrawing, TheStartBannerLiesInEachHalfOfASplitScreen) {
  AddShip(1000, 1000, 1);
  AddShip(1200, 1000, 2);
  Track->racestatus = 0;
  Track->gridstarttime = GameTime - 1000;
  ArrangeRaceViews(kWidth, kHeight);
  ASSERT_TRUE(SplitScreen()) << "800 x 600 splits one half above the other";
  DrawGridBanner();
  SetTransform(0, 1, 1);
  const TPixmap screen = GrabPixmap(0, 0, kWidth, kHeight);
  const auto green = [](const Rgb& c) { return c.g > 60 && c.r < 40 && c.b < 40; };
  // Each half is 300 high; its banner 130 to 30 above the half's foot.
  EXPECT_GT(CountLit(screen, 0, 180, kWidth, 190, green), kWidth * 5) << "player 1's half";
  EXPECT_GT(CountLit(screen, 0, 480, kWidth, 490, green), kWidth * 5) << "player 2's half";
  EXPECT_EQ(CountLit(screen, 0, 290, kWidth, 300, green), 0) << "clear of the divider";
  ClearRaceViews();
}

struct HudCase {
  const char* what;
  int raceType;
  int totallaps;
  bool lapCounter;
  bool damageMeter;
};

TEST_F(RaceViewDrawing, EliminationRacesShowNeitherLapCounterNorItsMeter) {
  const HudCase cases[] = {
      {"normal race", 1, 3, true, true},
      {"survival", 4, 99, false, true},
      {"eliminator", 3, 99, false, false},
  };
  for (const HudCase& c : cases) {
    Cls();
    RaceType = Race().settings.type = c.raceType;
    Track->totallaps = c.totallaps;
    // This picture is not centred. The meter region checked below is 64 × 20, top-left at (368,
    // 69), which is 1280 pixels, and more than 500 of them must be red.
    ImgDamageMeter = Solid(64, 20, false);
    TCar& player = AddShip(1000, 1000, 1);
    player.lapscomplete = 0;
    player.damage = 40;
    player.terrain = 1;  // on the road: the meter does not flash for burning ground
    player.DrawRaceInfo();
    const TPixmap screen = GrabPixmap(0, 0, kWidth, kHeight);
    // The lap counter is looked for in the top-right 225 × 30 strip.
    const int lapText = CountLit(screen, kWidth - 225, 10, kWidth, 40, IsWhite);
    const int meter = CountLit(screen, kWidth / 2 - 32, 69, kWidth / 2 + 32, 89, IsRed);
    EXPECT_EQ(lapText > 20, c.lapCounter) << c.what << ": " << lapText;
    EXPECT_EQ(meter > 500, c.damageMeter) << c.what << ": " << meter;
    TearDown();
    SetUp();
  }
}

}  // namespace
