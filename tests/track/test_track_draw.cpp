// The track drawn in a real window (Xvfb and Mesa's software renderer under make test):
// where tiles land at a zoom, where the background grid starts at a fractional view, which
// wall points are joined, and what the mini map and the nearest-object search give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "built_in_files.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/render_driver.h"
#include "core/game_state.h"
#include "track/background_grid.h"
#include "track/tile_names.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_look.h"
#include "core/game_types.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// The smallest rectangle holding every pixel with some green (the pit-lane tile and the
// white walls have it; the red track colour of the grid has none).
Box GreenBox() {
  const TPixmap screen = GrabPixmap(0, 0, kWidth, kHeight);
  Box box;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (((screen.ReadPixel(x, y) >> 8) & 255) == 0) continue;
      box.minX = std::min(box.minX, x);
      box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y);
      box.maxY = std::max(box.maxY, y);
    }
  }
  return box;
}

int Channel(int x, int y, int shift) { return int((GrabPixmap(x, y, 1, 1).ReadPixel(0, 0) >> shift) & 255); }
int Red(int x, int y) { return Channel(x, y, 16); }
int Green(int x, int y) { return Channel(x, y, 8); }

ImagePtr Solid(int w, int h) {
  TPixmap pixmap(w, h, kPixelRGBA8888);
  pixmap.ClearPixels(0xFFFFFFFFu);
  return LoadImage(pixmap, 0);
}

class TrackDrawing : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterBuiltInFiles();
    opened_ = Graphics(kWidth, kHeight, 0, 0) == 1;
  }
  static void TearDownTestSuite() { EndGraphics(); }

  void SetUp() override {
    if (!opened_) GTEST_SKIP() << "no display to open a window on (run under xvfb-run, as make test does)";
    ResetDrawState(kWidth, kHeight);
    SetClsColor(0, 0, 0);
    Cls();
    ScreenW = kWidth;
    ScreenH = kHeight;
    DetailLevel = 0;
    DebugMode = 0;
    RaceType = kRaceNormal;
    CameraX = CameraY = 0;
    // Tile 17, the pit lane, is drawn green; every other tile has no picture here.
    tiles_ = std::make_shared<TTileSet>();
    for (int k = 0; k <= kPitLaneTile; ++k) {
      tiles_->tracktile_array.push_back(std::make_unique<TTile>());
      tiles_->tracktile_array.back()->id = k;
    }
    tiles_->tracktile_array[kPitLaneTile]->img = Solid(512, 512);
    track_.tileset = tiles_;
    track_.s_Colour = "$FFFF0000";
  }
  void TearDown() override { TrackLook = TTrackLook{}; }

  static bool opened_;
  std::shared_ptr<TTileSet> tiles_;
  TTrack track_;
};

bool TrackDrawing::opened_ = false;

struct TilePlace {
  int cellX, cellY;
  float scale;
  float camera, previous, tween;
  int rotation;
  Box expected;
};

TEST_F(TrackDrawing, ABigTileIsCentredOnItsCellsAtTheZoomAndTheTweenedView) {
  const TilePlace cases[] = {
      // 2 x 2 at scale 0.5 in cell (3, 4), view (0, 0): centred at (512, 640), 256 pixels across.
      {3, 4, 0.5f, 0, 0, 1, 0, {384, 512, 639, 767}},
      // Turned a quarter it covers the same square.
      {3, 4, 0.5f, 0, 0, 1, 90, {384, 512, 639, 767}},
      // Scale 1 in cell (0, 0), the view half way from 0 to 100: at (50, 50), 512 across.
      {0, 0, 1.0f, 100, 0, 0.5f, 0, {50, 50, 561, 561}},
  };
  for (const TilePlace& c : cases) {
    Cls();
    track_.EraseTrack();
    TTileData& cell = track_.tile_level[1][size_t(c.cellX)][size_t(c.cellY)];
    cell.id = kPitLaneTile;
    cell.rotation = c.rotation;
    track_.scale = c.scale;
    track_.tilesize = track_.mastertilesize * c.scale;
    CameraX = CameraY = c.camera;
    track_.prevcamerax = track_.prevcameray = c.previous;
    track_.Draw(c.tween);
    const Box box = GreenBox();
    const std::string what = "cell " + std::to_string(c.cellX) + "," + std::to_string(c.cellY) + " scale " +
                             std::to_string(c.scale) + " rotation " + std::to_string(c.rotation);
    EXPECT_EQ(box.minX, c.expected.minX) << what;
    EXPECT_EQ(box.minY, c.expected.minY) << what;
    EXPECT_EQ(box.maxX, c.expected.maxX) << what;
    EXPECT_EQ(box.maxY, c.expected.maxY) << what;
    // Drawing puts the picture's handle back where it was.
    EXPECT_EQ(tiles_->tracktile_array[kPitLaneTile]->img->handle_x, 0.0f) << what;
  }
}

TEST_F(TrackDrawing, ThePitLaneTileIsGreyInEliminatorAndTheOthersTakeTheTrackColour) {
  track_.tile_level[1][0][0].id = kPitLaneTile;
  RaceType = kRaceEliminator;
  track_.Draw(1);
  EXPECT_EQ(Green(250, 250), 128);
  EXPECT_EQ(Red(250, 250), 128) << "between the grid lines";
  Cls();
  tiles_->tracktile_array[2]->img = Solid(256, 256);
  track_.tile_level[1][0][0].id = 2;
  track_.Draw(1);
  EXPECT_EQ(Red(120, 120), 255);
  EXPECT_EQ(Green(120, 120), 0);
}

// A tile black on its left half and white on its right, at a view a quarter pixel off.
struct TileEdgeCase {
  float scale;
  bool blended;  // some pixel at the edge between its halves lies between black and white
};

TEST_F(TrackDrawing, AtTheStandardZoomATileIsDrawnTexelForTexelAndAtOthersFiltered) {
  TPixmap halves(256, 256, kPixelRGBA8888);
  halves.ClearPixels(0xFF000000u);
  for (int y = 0; y < 256; ++y) {
    for (int x = 128; x < 256; ++x) halves.WritePixel(x, y, 0xFFFFFFFFu);
  }
  tiles_->tracktile_array[2]->img = LoadImage(halves);
  track_.s_Colour = "$FFFFFFFF";
  // Back to the standard zoom after another: the filtering follows the zoom both ways.
  const TileEdgeCase cases[] = {{1.0f, false}, {1.1f, true}, {1.0f, false}, {0.8f, true}};
  for (const TileEdgeCase& c : cases) {
    Cls();
    track_.EraseTrack();
    track_.tile_level[1][1][1].id = 2;
    track_.scale = c.scale;
    track_.tilesize = track_.mastertilesize * c.scale;
    CameraX = CameraY = track_.prevcamerax = track_.prevcameray = 0.25f;
    track_.Draw(1);
    // Row 400 crosses the tile between two grid rows; the grid's columns are left out.
    const TPixmap row = GrabPixmap(0, 400, kWidth, 1);
    int between = 0;
    for (int x = 0; x < kWidth; ++x) {
      const int green = int(row.ReadPixel(x, 0) >> 8 & 255);
      if (x % 32 != 0 && green > 0 && green < 255) ++between;
    }
    EXPECT_EQ(between > 0, c.blended) << "scale " << c.scale;
  }
}

// The vertical lines a row between two horizontal lines crosses.
std::vector<int> LitColumns(int y) {
  const TPixmap row = GrabPixmap(0, y, kWidth, 1);
  std::vector<int> columns;
  for (int x = 0; x < kWidth; ++x) {
    if ((row.ReadPixel(x, 0) >> 16 & 255) > 0) columns.push_back(x);
  }
  return columns;
}

TEST_F(TrackDrawing, TheBackgroundGridFollowsTheViewByWholePixels) {
  // Int(-37.5 mod 32) is -5: the first line is off the window, the next at 27.
  CameraX = -37.5f;
  track_.prevcamerax = -37.5f;
  track_.Draw(1);
  const std::vector<int> columns = LitColumns(10);
  ASSERT_FALSE(columns.empty());
  EXPECT_EQ(columns.front(), 27);
  EXPECT_EQ(columns[1], 59);
  EXPECT_EQ(columns.size(), size_t((kWidth - 27 + 31) / 32));
  // Low detail draws the grid at half alpha.
  EXPECT_NEAR(Red(27, 10), 127, 1);
  Cls();
  CameraX = track_.prevcamerax = 40.0f;
  track_.Draw(1);
  EXPECT_EQ(LitColumns(10).front(), 8);
}

TEST_F(TrackDrawing, WallPointsWithIdZeroOrOneStartANewWall) {
  const int ids[] = {1, 2, 3, 0, 5, 6};
  const int xs[] = {100, 200, 200, 400, 500, 500};
  const int ys[] = {100, 100, 200, 100, 100, 200};
  for (int i = 0; i < 6; ++i) track_.l_wallpoints.push_back(TWayPoint::Create(ids[i], xs[i], ys[i]));
  track_.Draw(1);
  EXPECT_EQ(Green(150, 100), 255) << "1-2";
  EXPECT_EQ(Green(200, 150), 255) << "2-3";
  EXPECT_EQ(Green(450, 100), 255) << "0-5";
  EXPECT_EQ(Green(500, 150), 255) << "5-6";
  EXPECT_EQ(Green(300, 150), 0) << "3-0 is not a wall";
}

TEST_F(TrackDrawing, HighDetailDrawsGlowLinesInTheTrackAndWallColours) {
  // The walls' picture at full light, the grid's own at about half.
  TPixmap glowPixels(64, 32, kPixelRGBA8888);
  glowPixels.ClearPixels(0xFFFFFFFFu);
  ImagePtr glow = LoadImage(glowPixels, 0);
  glowPixels.ClearPixels(0x80FFFFFFu);
  ImagePtr gridGlow = LoadImage(glowPixels, 0);
  TrackLook.glow = glow.get();
  TrackLook.gridGlow = gridGlow.get();
  TrackLook.wallColour = "$FF00C8FF";
  DetailLevel = 1;
  track_.l_wallpoints = {TWayPoint::Create(1, 300, 300), TWayPoint::Create(2, 700, 300)};
  track_.Draw(1);
  // A 13-wide line reaches 13 pixels either side of x = 32, in the grid's picture.
  EXPECT_NEAR(Red(32 + 10, 16), 128, 1);
  EXPECT_EQ(Green(32 + 10, 16), 0);
  // The wall, 50 wide, in the wall colour (on top of the red grid, added).
  EXPECT_EQ(Green(500, 300 + 40), 200);
  EXPECT_EQ(Green(500, 300 + 60), 0);
}

// The glow grid laid from its cached cell against the same grid drawn line by line, with the
// game's own grid glow picture, over a busy corner (the cell is made there, and what was there must
// come back). A view right of or below the world's origin (never in a race: the camera stops
// at the track's edge) has lines left of the first one the line-by-line grid leaves out, so
// there only the part beyond a glow width from the left and top is compared.
struct GridView {
  float vx, vy;
};

class GlowGridDrawing : public TrackDrawing {
 protected:
  void SetUp() override {
    TrackDrawing::SetUp();
    if (!opened_) return;
    glow_ = LoadImage("incbin::Inc/grid_glow.png");
    ASSERT_TRUE(glow_);
  }

  // The frame before the grid: a few lit shapes, some in the corner the cell is made in.
  static void Backdrop() {
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(kBlendSolid);
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(1);
    SetColor(40, 90, 200);
    DrawRect(5, 7, 50, 30);
    SetColor(250, 250, 250);
    DrawRect(60, 60, 3, 3);
    DrawRect(500, 400, 20, 20);
    SetBlend(kBlendLight);
    SetColor(255, 255, 255);
  }

  static int LargestDifference(const TPixmap& a, const TPixmap& b, int fromX, int fromY) {
    int largest = 0;
    for (int y = fromY; y < kHeight; ++y) {
      for (int x = fromX; x < kWidth; ++x) {
        const uint32_t p = a.ReadPixel(x, y), q = b.ReadPixel(x, y);
        for (int shift : {0, 8, 16}) largest = std::max(largest, std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)));
      }
    }
    return largest;
  }

  ImagePtr glow_;
};

TEST_F(GlowGridDrawing, TheCachedGridMatchesTheGridDrawnLineByLine) {
  const GridView views[] = {{0, 0}, {-37.5f, -37.5f}, {-31.9f, -0.4f}, {-1000.25f, -613.0f}, {-16, -45}, {20, 7}, {40.5f, 0}};
  for (const uint32_t argb : {0xFF00FF00u, 0xFFFF0000u, 0xFFFFC040u}) {
    for (const GridView& view : views) {
      const TGridShift shift = GridShift(view.vx, view.vy);
      Backdrop();
      DrawGridLines(shift, glow_.get(), argb);
      const TPixmap lines = GrabPixmap(0, 0, kWidth, kHeight);
      Backdrop();
      DrawGlowGrid(shift, glow_.get(), argb);
      const TPixmap cached = GrabPixmap(0, 0, kWidth, kHeight);
      const int fromX = shift.x > 0 ? shift.x + 13 : 0, fromY = shift.y > 0 ? shift.y + 13 : 0;
      EXPECT_LE(LargestDifference(lines, cached, fromX, fromY), 2)
          << "view " << view.vx << "," << view.vy << " colour " << std::hex << argb;
    }
  }
}

TEST_F(GlowGridDrawing, OverAClearedFrameTheLaidGridIsTheSameAsTheAddedOne) {
  for (const GridView& view : {GridView{0, 0}, GridView{-37.5f, -613.0f}}) {
    const TGridShift shift = GridShift(view.vx, view.vy);
    Cls();
    DrawGlowGrid(shift, glow_.get(), 0xFF00FF66u);
    const TPixmap added = GrabPixmap(0, 0, kWidth, kHeight);
    Backdrop();  // what the laid grid must cover
    Cls();
    DrawGlowGrid(shift, glow_.get(), 0xFF00FF66u, true);
    EXPECT_EQ(LargestDifference(added, GrabPixmap(0, 0, kWidth, kHeight), 0, 0), 0) << "view " << view.vx;
  }
}

// A race's backdrop (the star field) is drawn over the grid laid on the cleared frame, not
// under it where the grid would cover it, and before the walls and tiles.
TEST_F(GlowGridDrawing, TheBackdropIsDrawnOverTheLaidGrid) {
  TrackLook.gridGlow = glow_.get();
  TrackLook.backdrop = [] {
    SetBlend(kBlendLight);
    SetColor(0, 0, 200);
    DrawRect(300, 300, 20, 20);
  };
  DetailLevel = 1;
  track_.s_Colour = "$FFFF0000";
  track_.Draw(1);
  EXPECT_EQ(Channel(310, 310, 0), 200) << "the backdrop shows";
  EXPECT_GT(Red(320, 310), 0) << "and so does the grid beside it";
}

TEST_F(GlowGridDrawing, TheCachedGridFollowsAChangeOfColour) {
  Backdrop();
  DrawGlowGrid(GridShift(0, 0), glow_.get(), 0xFFFF0000u);
  Backdrop();
  DrawGlowGrid(GridShift(0, 0), glow_.get(), 0xFF0000FFu);
  EXPECT_EQ(Red(300, 32), 0);
  EXPECT_GT(Channel(300, 32, 0), 60);
}

TEST_F(TrackDrawing, TheRaceMapDrawsEachTilesMiniPictureFromTheMapOffset) {
  ShowMap = 1;
  tiles_->tracktile_array[0]->imgmini = Solid(16, 16);
  tiles_->tracktile_array[kPitLaneTile]->imgmini = Solid(32, 32);
  track_.tile_level[1][2][3].id = kPitLaneTile;
  track_.tile_level[1][5][3].id = 4;  // no mini picture of its own: the first tile's
  track_.UpdateMapExtent();
  EXPECT_EQ(track_.mapoffsetx, 10 - 2 * 16);
  SetBlend(kBlendLight);
  track_.DrawMiniMap(0);
  // Alpha 0.2 of white.
  EXPECT_NEAR(Green(10 + 16, 10 + 16), 51, 1);
  EXPECT_EQ(Green(10 + 32, 10), 0);
  EXPECT_NEAR(Green(10 + 3 * 16 + 8, 10 + 8), 51, 1);
  Cls();
  ShowMap = 0;
  track_.DrawMiniMap(0);
  EXPECT_EQ(Green(10 + 16, 10 + 16), 0) << "the map option is off";
}

TEST_F(TrackDrawing, TheMapShowsTheShipsInARaceOnlyNeverInTheEditor) {
  ShowMap = 1;
  int drawn = 0;
  TrackLook.drawCarsMini = [&drawn] { ++drawn; };
  const struct {
    int mode;
    int ships;
  } cases[] = {{kModeRacing, 1}, {kModePaused, 1}, {kModeEditing, 0}, {kModeEditorMenu, 0}, {kModeIdle, 0}};
  for (const auto& c : cases) {
    drawn = 0;
    track_.mode = c.mode;
    track_.DrawMiniMap(0);
    EXPECT_EQ(drawn, c.ships) << "mode " << c.mode;
  }
  ShowMap = 0;
}

TEST(ClosestObject, IsTheFirstNearestOneCountedFromOneOrNoneForNoObjects) {
  TTrack track;
  EXPECT_EQ(track.GetClosestOb(0, 0), -1);
  track.l_objects = {{0, 0, 100, 100, 0}, {1, 0, 300, 100, 0}, {2, 0, 100, 100, 0}};
  EXPECT_EQ(track.GetClosestOb(110, 100), 1) << "a tie goes to the first";
  EXPECT_EQ(track.GetClosestOb(290, 90), 2);
}

TEST(TrackColourNumber, IsTheColourTextAsAnInteger) {
  EXPECT_EQ(ColourTextToArgb("$FFFF0000"), 0xFFFF0000u);
  EXPECT_EQ(ColourTextToArgb("$ff00c8ff"), 0xFF00C8FFu);
  EXPECT_EQ(ColourTextToArgb(""), 0u);
  EXPECT_EQ(ColourTextToArgb("FF00FF00"), 0u);
  EXPECT_EQ(ColourTextToArgb("$FFzz0000"), 0u);
}

}  // namespace
