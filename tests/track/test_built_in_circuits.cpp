// The built-in tracks are real circuits: checked against the terrain patterns of the
// generated tiles, as a ship would feel the ground.
#include <algorithm>
#include <cmath>
#include <map>

#include "png_reader.h"
#include "track_fixture.h"

namespace {

// What a ship feels under a point: a pit (pure green), road (grey 128 or pure red), or anything
// else.
enum Ground { kOff, kRoad, kPit };

// Answers ground queries against the track's level-1 tiles and keeps each tile id's pattern
// picture after its first use.
class Terrain {
 public:
  explicit Terrain(const TTrack& track) : track_(track) {}

  // The ground at a world point: the pattern pixel of the tile covering it, turned with the tile.
  Ground At(double wx, double wy) {
    // floor keeps points left of or above the origin in negative cells: wx = -10 gives cx = -1 and
    // kOff, where truncation would give cell 0.
    const int cx = static_cast<int>(std::floor(wx / 256)), cy = static_cast<int>(std::floor(wy / 256));
    if (cx < 0 || cy < 0 || cx >= kTrackW || cy >= kTrackH) return kOff;
    const TTileData* cell = &track_.tile_level[1][static_cast<size_t>(cx)][static_cast<size_t>(cy)];
    int px = cx, py = cy;
    // A non-parent cell that names a parent is part of a larger tile; the parent's cell becomes
    // the origin, so in a 2 x 2 tile at (3, 4) a point in cell (4, 5) gets u and v up to 511.
    if (!cell->IsParent() && cell->parentx >= 0) {
      px = cell->parentx;
      py = cell->parenty;
      cell = &track_.tile_level[1][static_cast<size_t>(px)][static_cast<size_t>(py)];
    }
    // A cell that is neither a parent nor part of one is off the track.
    if (!cell->IsParent()) return kOff;
    const Picture& pattern = Pattern(cell->id);
    // A pattern that could not be read counts as off, so a tile without a pattern fails the road
    // checks rather than passing them.
    if (!pattern.ok()) return kOff;
    const int size = pattern.width;
    int u = static_cast<int>(wx) - px * 256, v = static_cast<int>(wy) - py * 256;
    // Undo the clockwise quarter turns: drawn (x, y) came from picture (y, size - 1 - x).
    for (int turn = 0; turn < cell->rotation / 90; ++turn) {
      const int x = u;
      u = v;
      v = size - 1 - x;
    }
    if (u < 0 || v < 0 || u >= size || v >= size) return kOff;
    const uint8_t* p = pattern.At(u, v);
    // Only these exact colours count, so smoothed edge pixels of the pattern read as off.
    if (p[0] == 0 && p[1] == 255 && p[2] == 0) return kPit;
    if ((p[0] == 128 && p[1] == 128 && p[2] == 128) || (p[0] == 255 && p[1] == 0 && p[2] == 0)) return kRoad;
    return kOff;
  }

 private:
  const Picture& Pattern(int id) {
    auto found = patterns_.find(id);
    if (found == patterns_.end()) {
      // Without a tileset the name is empty, the path ends in "Pat" alone, and reading it
      // presumably fails, which makes every tile off.
      const std::string name = track_.tileset ? track_.tileset->TrackTileName(id) : "";
      found = patterns_.emplace(id, ReadPicture(std::string(QX_GAME_DIR) + "/Media/Tiles/Track/Pat" + name)).first;
    }
    return found->second;
  }

  const TTrack& track_;
  // References returned by Pattern stay valid while later ids are added, since std::map does not
  // move its entries.
  std::map<int, Picture> patterns_;
};

class CircuitTest : public TrackTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    // GetParam is the track's name; LoadTrack must report 1 before any check runs.
    ASSERT_EQ(track_->LoadTrack(GetParam(), 0), 1);
  }
};

// Sampled every 16 pixels, as a computer ship driving from point to point would pass.
TEST_P(CircuitTest, RacingLinesRunAlongTheRoad) {
  Terrain terrain(*track_);
  for (size_t line = 0; line < kRacingLines; ++line) {
    const TWayPointList& points = track_->l_waypoints[line];
    for (size_t i = 0; i < points.size(); ++i) {
      const TWayPoint& a = points[i];
      // The modulo joins the last point back to the first, closing the circuit.
      const TWayPoint& b = points[(i + 1) % points.size()];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      // A zero-length segment runs no samples, which also avoids dividing by a zero length.
      for (double s = 0; s < length; s += 16) {
        const double x = a.x + (b.x - a.x) * s / length, y = a.y + (b.y - a.y) * s / length;
        ASSERT_EQ(terrain.At(x, y), kRoad) << "line " << line << " from point " << a.id << " at " << x << " " << y;
      }
    }
  }
}

TEST_P(CircuitTest, EveryRacingLinePassesThePitEntry) {
  ASSERT_FALSE(track_->l_pitwaypoints.empty());
  const TWayPoint& entry = track_->l_pitwaypoints.front();
  for (size_t line = 0; line < kRacingLines; ++line) {
    const TWayPointList& points = track_->l_waypoints[line];
    double nearest = 1e9;
    for (size_t i = 0; i < points.size(); ++i) {
      const TWayPoint& a = points[i];
      const TWayPoint& b = points[(i + 1) % points.size()];
      // 33 samples per segment, t from 0 to 1 in steps of 1/32, estimate the line's closest
      // approach to the entry.
      for (double t = 0; t <= 1; t += 1.0 / 32) {
        nearest = std::min(nearest, std::hypot(a.x + (b.x - a.x) * t - entry.x, a.y + (b.y - a.y) * t - entry.y));
      }
    }
    // A damaged ship turns in only when it passes within 120 pixels of the entry.
    if (!points.empty()) {
      // 100 is stricter than the 120 the ship needs, which leaves a margin for the sampling; lines
      // with no points are skipped.
      EXPECT_LT(nearest, 100) << "line " << line;
    }
  }
}

TEST_P(CircuitTest, CheckpointLinesCrossTheRoad) {
  Terrain terrain(*track_);
  for (const TWayLine& line : track_->l_waylines) {
    // Midpoint on the road and both ends off it means the line spans the road's whole width.
    EXPECT_EQ(terrain.At((line.x1 + line.x2) / 2.0, (line.y1 + line.y2) / 2.0), kRoad) << line.id;
    EXPECT_EQ(terrain.At(line.x1, line.y1), kOff) << line.id;
    EXPECT_EQ(terrain.At(line.x2, line.y2), kOff) << line.id;
  }
}

TEST_P(CircuitTest, ThePitLaneLeavesTheRoadThroughThePitTile) {
  Terrain terrain(*track_);
  const TWayPointList& pit = track_->l_pitwaypoints;
  ASSERT_GE(pit.size(), 2u);
  EXPECT_EQ(terrain.At(pit.front().x, pit.front().y), kRoad);
  EXPECT_EQ(terrain.At(pit.back().x, pit.back().y), kRoad);
  int inPitTile = 0;
  for (size_t i = 0; i + 1 < pit.size(); ++i) {
    for (double t = 0; t < 1; t += 0.0625) {
      const double x = pit[i].x + (pit[i + 1].x - pit[i].x) * t, y = pit[i].y + (pit[i + 1].y - pit[i].y) * t;
      // Between the sampled points, the lane may run on road or pit but never off the track.
      EXPECT_NE(terrain.At(x, y), kOff) << "pit lane after point " << pit[i].id;
    }
  }
  for (const TWayPoint& p : pit) {
    // The cell is found by whole-number division by 256 with no parent lookup, so only a point
    // lying in a cell whose own id is 17 counts.
    const TTileData& cell = track_->tile_level[1][static_cast<size_t>(p.x / 256)][static_cast<size_t>(p.y / 256)];
    if (cell.id == 17) ++inPitTile;
  }
  EXPECT_GE(inPitTile, 1);
}

TEST_P(CircuitTest, WallsStayOffTheRoad) {
  Terrain terrain(*track_);
  const TWayPointList& walls = track_->l_wallpoints;
  for (size_t i = 0; i < walls.size(); ++i) {
    EXPECT_EQ(terrain.At(walls[i].x, walls[i].y), kOff) << "wall point " << i + 1;
    // The first point, and points with id 0 or 1, start a new wall, so no segment leads into them;
    // the samples run from 0.05 to 0.95, leaving out both ends.
    if (i == 0 || walls[i].id <= 1) continue;
    for (double t = 0.05; t < 1; t += 0.05) {
      const double x = walls[i - 1].x + (walls[i].x - walls[i - 1].x) * t, y = walls[i - 1].y + (walls[i].y - walls[i - 1].y) * t;
      ASSERT_EQ(terrain.At(x, y), kOff) << "wall segment to point " << i + 1;
    }
  }
}

TEST_P(CircuitTest, WallIdsStartEachWallAtZeroAndCountPlacesOtherwise) {
  const TWayPointList& walls = track_->l_wallpoints;
  ASSERT_FALSE(walls.empty());
  EXPECT_EQ(walls.front().id, 0);
  for (size_t i = 1; i < walls.size(); ++i) {
    // A point either starts a wall (0) or carries its 1-based place: the fifth point (i = 4) must
    // be 0 or 5.
    EXPECT_TRUE(walls[i].id == 0 || walls[i].id == static_cast<int>(i) + 1) << i;
  }
}

TEST_P(CircuitTest, TheStartLineLiesAheadOfTheGrid) {
  const TWayLine& start = track_->l_waylines.front();
  // The first wayline is the start line and must have id 1.
  ASSERT_EQ(start.id, 1);
  for (int x = 0; x < kTrackW; ++x) {
    for (int y = 0; y < kTrackH; ++y) {
      if (track_->tile_level[1][static_cast<size_t>(x)][static_cast<size_t>(y)].id != 9) continue;
      // Grid places 1-4 face +x; place 1 is 208 pixels into the tile.
      EXPECT_EQ(track_->tile_level[1][static_cast<size_t>(x)][static_cast<size_t>(y)].rotation, 0);
      // For each grid tile (id 9), the start line's x1 must lie more than 208 pixels into the tile
      // and less than 512 pixels from its left edge.
      EXPECT_GT(start.x1, x * 256 + 208);
      EXPECT_LT(start.x1, x * 256 + 512);
    }
  }
}

// Each test above runs once for each of these thirteen track names.
INSTANTIATE_TEST_SUITE_P(Tracks, CircuitTest,
                         testing::Values("Test_Track", "Lazcon", "Ruze", "Vozeru", "Babstar", "Traztan", "Dreksu", "Mexxin",
                                         "Zekkeron", "Kefla", "Plazmina", "Sattiros", "Qatt"));

}  // namespace
