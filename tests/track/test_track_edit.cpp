// The editor's tools on the track, driven by mouse and key events as a player gives them.
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/input.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track_fixture.h"

namespace {

constexpr int kShift = 160, kCtrl = 162, kDelete = 46, kEscape = 27;
// Track tile 2 is a 2 x 2 tile in these tests, every other one a single cell.
constexpr int kBigTile = 2;

// Fixture for an 800 x 600 editor. Each track tile gets a 256-pixel image, one grid cell as
// ClickCell assumes, except kBigTile, whose 512-pixel image spans 2 x 2 cells. Three 64-pixel
// object tiles get ids 0 to 2. Input is flushed in both SetUp and TearDown so events queued by one
// test never reach the next.
class EditorTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    ScreenW = 800;
    ScreenH = 600;
    for (auto& tile : track_->tileset->tracktile_array) tile->img = CreateImage(256, 256);
    track_->tileset->tracktile_array[kBigTile]->img = CreateImage(512, 512);
    for (int k = 0; k < 3; ++k) {
      auto object = std::make_unique<TTile>();
      object->id = k;
      object->img = CreateImage(64, 64);
      track_->tileset->objecttile_array.push_back(std::move(object));
    }
    track_->mode = kModeEditing;
    track_->editing = 1;
    track_->editlevel = kLayerTrack;
    SelectedTile = -1;
    LastTrackTile = -1;
    Controls[kControlPause] = kEscape;
    FlushKeys();
    FlushMouse();
  }
  void TearDown() override {
    FlushKeys();
    FlushMouse();
    TrackTest::TearDown();
  }

  // A click at the screen point, then one editor update.
  void Click(int x, int y, int button = 1) {
    // The move comes before the button so the pointer is already at the point when the press
    // arrives; the single Update consumes all three events.
    EmitInputEvent({kEventMouseMove, 0, x, y});
    EmitInputEvent({kEventMouseDown, button, x, y});
    EmitInputEvent({kEventMouseUp, button, x, y});
    track_->Update();
  }
  // A click in the middle of a grid cell on screen (the camera at the origin).
  void ClickCell(int cx, int cy, int button = 1) { Click(cx * 256 + 100, cy * 256 + 100, button); }
  // Hold, Release and Press only queue events, which take effect at the next Update or CheckInput,
  // so a modifier must be held before the Click that should see it.
  void Hold(int key) { EmitInputEvent({kEventKeyDown, key, 0, 0}); }
  void Release(int key) { EmitInputEvent({kEventKeyUp, key, 0, 0}); }
  void Press(int key) {
    Hold(key);
    Release(key);
  }
  // Level 1 is the track layer; level 0 is the base layer. Cells are indexed [x][y].
  const TTileData& Cell(int x, int y) const { return track_->tile_level[1][size_t(x)][size_t(y)]; }
};

// Tile A at (1,1) covers (1,1) to (2,2); tile B at (2,1) overlaps A's right half. All of A goes,
// so even (1,2), which B never covers, loses its parent link. B's three child cells hold id -1 and
// point back to (2,1).
TEST_F(EditorTest, ABigTileOverHalfOfAnotherRemovesTheOldOneWhole) {
  SelectedTile = kBigTile;
  ClickCell(1, 1);
  ClickCell(2, 1);
  EXPECT_EQ(Cell(1, 1).id, -1);
  EXPECT_EQ(Cell(1, 2).parentx, -1) << "the old tile's lower left cell stays behind";
  EXPECT_EQ(Cell(2, 1).id, kBigTile);
  for (auto [x, y] : {std::pair{3, 1}, {2, 2}, {3, 2}}) {
    EXPECT_EQ(Cell(x, y).id, -1);
    EXPECT_EQ(Cell(x, y).parentx, 2);
    EXPECT_EQ(Cell(x, y).parenty, 1);
  }
}

// (4,4) is a child of the tile whose parent is (3,3); Ctrl + click there clears all four cells.
TEST_F(EditorTest, DeletingAnyCellOfABigTileRemovesAllOfIt) {
  SelectedTile = kBigTile;
  ClickCell(3, 3);
  Hold(kCtrl);
  ClickCell(4, 4);
  Release(kCtrl);
  for (int x = 3; x <= 4; ++x) {
    for (int y = 3; y <= 4; ++y) {
      EXPECT_EQ(Cell(x, y).id, -1);
      EXPECT_EQ(Cell(x, y).parentx, -1);
    }
  }
}

// Taking world = screen - camera, screen x 636 maps to world x kTrackW * 256 - 164, inside the
// last column, and screen y 500 maps to kTrackH * 256 - 100, inside the last row. The tile's other
// three cells would lie off the grid, so only the parent cell is written.
TEST_F(EditorTest, ABigTileAtTheRightAndBottomEdgeKeepsOnlyTheCellsInside) {
  // The view scrolled to the world's bottom-right corner.
  CameraX = float(ScreenW - kTrackW * 256);
  CameraY = float(ScreenH - kTrackH * 256);
  SelectedTile = kBigTile;
  Click(ScreenW - 64 - 100, ScreenH - 100);
  EXPECT_EQ(Cell(kTrackW - 1, kTrackH - 1).id, kBigTile);
  EXPECT_EQ(Cell(kTrackW - 2, kTrackH - 1).parentx, -1);
  // Deleting it clears it and touches nothing outside the grid.
  Hold(kCtrl);
  Click(ScreenW - 64 - 100, ScreenH - 100);
  Release(kCtrl);
  EXPECT_EQ(Cell(kTrackW - 1, kTrackH - 1).id, -1);
}

// A right click (button 2) turns the rotation by 90 on the track layer, wrapping 270 to 0, and by
// 15 on the objects layer, where 345 goes to 360 and then 0. With Shift held, the same click from
// 0 gives 360.
TEST_F(EditorTest, TilesTurnInQuarterTurnsAndObjectsInFifteenDegreeSteps) {
  std::vector<int> turns;
  for (int k = 0; k < 5; ++k) {
    ClickCell(1, 1, 2);
    turns.push_back(track_->currentrot);
  }
  EXPECT_EQ(turns, (std::vector<int>{90, 180, 270, 0, 90}));
  track_->editlevel = kLayerObjects;
  track_->currentrot = 345;
  ClickCell(1, 1, 2);
  ClickCell(1, 1, 2);
  EXPECT_EQ(track_->currentrot, 0) << "360 is kept, above it wraps";
  Hold(kShift);
  ClickCell(1, 1, 2);
  Release(kShift);
  EXPECT_EQ(track_->currentrot, 360);
}

// Objects snap to 32 pixels, so (100, 70) is stored as (96, 64). A Shift-placed object goes to the
// front of l_objects. Ctrl + click at (110, 60) is nearest the first object and removes it.
TEST_F(EditorTest, ObjectsSnapToTheirGridAndShiftPutsOneUnderTheOthers) {
  track_->editlevel = kLayerObjects;
  SelectedTile = 1;
  Click(100, 70);
  SelectedTile = 2;
  Hold(kShift);
  Click(300, 300);
  Release(kShift);
  ASSERT_EQ(track_->l_objects.size(), 2u);
  EXPECT_EQ(track_->l_objects[0].id, 2);
  EXPECT_EQ(track_->l_objects[1].parentx, 96);
  EXPECT_EQ(track_->l_objects[1].parenty, 64);
  // Ctrl + click takes away the one nearest.
  Hold(kCtrl);
  Click(110, 60);
  Release(kCtrl);
  ASSERT_EQ(track_->l_objects.size(), 1u);
  EXPECT_EQ(track_->l_objects[0].id, 2);
}

// Update follows each Press because keys are only read there.
TEST_F(EditorTest, DeleteOnTheObjectsLayerNeedsCtrl) {
  track_->editlevel = kLayerObjects;
  SelectedTile = 0;
  Click(100, 100);
  Press(kDelete);
  track_->Update();
  EXPECT_EQ(track_->l_objects.size(), 1u);
  Hold(kCtrl);
  Press(kDelete);
  track_->Update();
  Release(kCtrl);
  EXPECT_TRUE(track_->l_objects.empty());
}

// The first click opens a line whose x2 stays -1 until the second click sets its end. The third
// click opens line id 2 at (400, 100), and the right click removes only that open line.
TEST_F(EditorTest, TwoClicksMakeOneCheckpointLineAndAThirdStartsTheNext) {
  track_->editlevel = kLayerCheckPoints;
  Click(100, 100);
  Click(100, 300);
  ASSERT_EQ(track_->l_waylines.size(), 1u);
  EXPECT_EQ(track_->l_waylines[0].x2, 100);
  EXPECT_EQ(track_->l_waylines[0].y2, 300);
  Click(400, 100);
  ASSERT_EQ(track_->l_waylines.size(), 2u);
  EXPECT_EQ(track_->l_waylines[1].id, 2);
  EXPECT_EQ(track_->l_waylines[1].x1, 400);
  EXPECT_EQ(track_->l_waylines[1].x2, -1);
  // A right click takes the unfinished line away; Delete all of them, Ctrl or not.
  Click(0, 0, 2);
  EXPECT_EQ(track_->l_waylines.size(), 1u);
  Press(kDelete);
  track_->Update();
  EXPECT_TRUE(track_->l_waylines.empty());
}

TEST_F(EditorTest, CtrlMovesTheNearestCheckpointEndOnEveryLineWithItsId) {
  track_->l_waylines = {TWayLine{1, 100, 100, 100, 300}, TWayLine{2, 500, 100, 500, 300}, TWayLine{1, 90, 110, 90, 310}};
  track_->editlevel = kLayerCheckPoints;
  Hold(kCtrl);
  Click(120, 290);
  Release(kCtrl);
  EXPECT_EQ(track_->l_waylines[0].x2, 120);
  EXPECT_EQ(track_->l_waylines[0].y2, 290);
  EXPECT_EQ(track_->l_waylines[2].x2, 120) << "the line with the same id follows";
  EXPECT_EQ(track_->l_waylines[0].x1, 100);
  EXPECT_EQ(track_->l_waylines[1].x2, 500);
}

// (140, 170) snaps to (128, 160). Ids follow list position from 1, so the fourth point gets 4, but
// a Shift-click writes 0.
TEST_F(EditorTest, ShiftClickOnTheWallsLayerStartsANewWallWithIdZero) {
  track_->editlevel = kLayerWalls;
  Click(100, 100);
  Click(140, 170);
  Hold(kShift);
  Click(500, 500);
  Release(kShift);
  Click(530, 530);
  ASSERT_EQ(track_->l_wallpoints.size(), 4u);
  EXPECT_EQ(track_->l_wallpoints[1].id, 2);
  EXPECT_EQ(track_->l_wallpoints[1].x, 128) << "wall points snap to 32 pixels";
  EXPECT_EQ(track_->l_wallpoints[1].y, 160);
  EXPECT_EQ(track_->l_wallpoints[2].id, 0);
  EXPECT_EQ(track_->l_wallpoints[3].id, 4);
}

// CheckInput alone reads the digit; counting down makes each step change the value.
TEST_F(EditorTest, TheDigitKeysChooseTheRacingLine) {
  for (int digit = 9; digit >= 0; --digit) {
    Press('0' + digit);
    track_->CheckInput();
    EXPECT_EQ(track_->currentracingline, digit);
  }
}

TEST_F(EditorTest, DeleteEmptiesOnlyTheCurrentRacingLine) {
  track_->editlevel = kLayerRacingLine;
  track_->l_waypoints[1] = {TWayPoint{1, 5, 5}};
  Press('4');
  track_->CheckInput();
  Click(101, 103);
  Click(201, 203);
  ASSERT_EQ(track_->l_waypoints[4].size(), 2u);
  EXPECT_EQ(track_->l_waypoints[4][1].x, 201) << "racing-line points do not snap";
  EXPECT_EQ(track_->l_waypoints[4][1].id, 2);
  Press(kDelete);
  track_->Update();
  EXPECT_TRUE(track_->l_waypoints[4].empty());
  EXPECT_EQ(track_->l_waypoints[1].size(), 1u);
}

// (300, 100) is nearer to (290, 150) than (100, 100) is; it moves and no point is added.
TEST_F(EditorTest, CtrlMovesTheNearestPitPoint) {
  track_->editlevel = kLayerPitLane;
  track_->l_pitwaypoints = {TWayPoint{1, 100, 100}, TWayPoint{2, 300, 100}};
  Hold(kCtrl);
  Click(290, 150);
  Release(kCtrl);
  EXPECT_EQ(track_->l_pitwaypoints[1].x, 290);
  EXPECT_EQ(track_->l_pitwaypoints[1].y, 150);
  EXPECT_EQ(track_->l_pitwaypoints.size(), 2u);
}

// 19 track tiles, 8 to a page at 600 pixels: pages of 8, 8 and 3.
TEST_F(EditorTest, ThePaletteTurnsPagesAndChoosesTiles) {
  // Palette rows are 64 pixels high from y = 64, so y = 64 + 64 * 3 + 10 is row 3. A right click
  // or a click at y = 20 turns the page. Row 1 on page 1 is tile 8 + 1 = 9. Page 2 holds tiles 16
  // to 18, so row 5 there is empty.
  const int column = ScreenW - 30;
  Click(column, 64 + 64 * 3 + 10);
  EXPECT_EQ(SelectedTile, 3);
  EXPECT_EQ(LastTrackTile, 3);
  Click(column, 300, 2);
  EXPECT_EQ(track_->tileset->page, 1);
  Click(column, 64 + 64 * 1 + 10);
  EXPECT_EQ(SelectedTile, 9);
  Click(column, 20);
  EXPECT_EQ(track_->tileset->page, 2);
  Click(column, 64 + 64 * 5 + 10);
  EXPECT_EQ(SelectedTile, 9) << "an empty square chooses nothing";
  Click(column, 20);
  EXPECT_EQ(track_->tileset->page, 0);
  // None of these clicks reached the track under the palette.
  for (const auto& column_cells : track_->tile_level[1]) {
    for (const TTileData& cell : column_cells) EXPECT_EQ(cell.id, -1);
  }
}

// With 16 tiles, pages 0 and 1 are full, yet three turns are needed to wrap because an empty page
// 2 follows.
TEST_F(EditorTest, AListThatFillsItsPagesExactlyEndsWithAnEmptyPage) {
  track_->tileset->tracktile_array.resize(16);
  for (int turn = 1; turn <= 3; ++turn) Click(ScreenW - 30, 20);
  EXPECT_EQ(track_->tileset->page, 0);
  Click(ScreenW - 30, 20);
  Click(ScreenW - 30, 20);
  EXPECT_EQ(track_->tileset->page, 2);
}

// Palette row 0 makes tile 0 the last track tile. On the base layer a click paints level 0 with it
// and leaves level 1 empty. With 'A' and Shift held, the click also reaches the far cell [29][23].
TEST_F(EditorTest, TheBaseLevelPaintsWithTheTrackTileLastChosen) {
  Click(ScreenW - 30, 64 + 10);
  track_->editlevel = kLayerBase;
  ClickCell(1, 1);
  EXPECT_EQ(track_->tile_level[0][1][1].id, 0);
  EXPECT_EQ(Cell(1, 1).id, -1);
  Hold('A');
  Hold(kShift);
  ClickCell(2, 2);
  Release(kShift);
  Release('A');
  EXPECT_EQ(track_->tile_level[0][29][23].id, 0);
}

// A second Escape returns to editing; the hook ran only once.
TEST_F(EditorTest, EscapeOpensTheMenuAndClosesItAgain) {
  int opened = 0;
  track_->hooks.openEditorMenu = [&opened] { ++opened; };
  Press(kEscape);
  track_->Update();
  EXPECT_EQ(track_->mode, kModeEditorMenu);
  EXPECT_EQ(opened, 1);
  // The menu's own clicks do not reach the track.
  SelectedTile = 0;
  ClickCell(1, 1);
  EXPECT_EQ(Cell(1, 1).id, -1);
  Press(kEscape);
  track_->Update();
  EXPECT_EQ(track_->mode, kModeEditing);
}

}  // namespace
