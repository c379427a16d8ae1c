// The editor's operations on the track: tiles on the two grid levels, objects, checkpoint
// lines and the point lists (racing lines, pit lane, walls).
#include <cmath>

#include "core/game_state.h"
#include "core/log.h"
#include "platform/input.h"
#include "track/tile_set.h"
#include "track/track.h"

namespace {

// Virtual-key codes for left Shift, left Control and the A key, read through KeyDown.
constexpr int kKeyLeftShift = 160, kKeyLeftControl = 162, kKeyA = 65;
// Wall points snap down to multiples of this many world pixels, so 70 becomes 64.
constexpr int kPointSnap = 32;

bool Ctrl() { return KeyDown(kKeyLeftControl) != 0; }
bool Shift() { return KeyDown(kKeyLeftShift) != 0; }

bool InGrid(int cx, int cy) { return cx >= 0 && cy >= 0 && cx < kTrackW && cy < kTrackH; }

// Grid tiles turn in quarter turns; the rotation may still hold an object's 15-degree step.
int QuarterTurns(int rotation) { return ((rotation / 90) * 90 % 360 + 360) % 360; }

}  // namespace

// The world pixel under the mouse is the magnitude of the camera offset plus the screen position,
// so a camera at -300 and a mouse at 100 give 400.
int TTrack::MouseWorldX() const { return static_cast<int>(std::fabs(CameraX) + static_cast<float>(MouseX())); }
int TTrack::MouseWorldY() const { return static_cast<int>(std::fabs(CameraY) + static_cast<float>(MouseY())); }

// Covered cells hold their parent's coordinates, so deleting any cell of a big tile removes all of
// it. For a 2x2 tile at (3,4), DeleteTile(4,5) empties (4,5), follows its parent to (3,4), and
// that call clears the whole footprint.
void TTrack::DeleteTile(int cx, int cy) {
  if (!InGrid(cx, cy)) return;
  Log("Deleting Tile: " + std::to_string(cx) + "," + std::to_string(cy));
  // The base layer edits grid 0 and every other layer edits grid 1.
  const size_t level = static_cast<size_t>(editlevel == kLayerBase ? 0 : 1);
  auto& grid = tile_level[level];
  int w = 1, h = 1;
  const TTileData& cell = grid[static_cast<size_t>(cx)][static_cast<size_t>(cy)];
  // Only a parent cell spans a footprint; without a tile set, each cell counts as one.
  if (cell.IsParent() && tileset) tileset->TileCells(cell.id, w, h);
  for (int x = cx; x < cx + w; ++x) {
    for (int y = cy; y < cy + h; ++y) {
      if (!InGrid(x, y)) continue;
      TTileData& covered = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
      const int px = covered.parentx, py = covered.parenty;
      // Emptied before its parent goes, so that cells pointing at each other cannot loop.
      covered = TTileData{-1, 0, -1, -1, covered.life};
      if (px >= 0 || py >= 0) {
        Log("Delete parent");
        DeleteTile(px, py);
      }
    }
  }
}

void TTrack::PlaceTile() {
  // The cell comes from dividing world pixels by tilesize: with a tilesize of 64, 400 gives cell
  // 6.
  const int cx = static_cast<int>(static_cast<float>(MouseWorldX()) / tilesize);
  const int cy = static_cast<int>(static_cast<float>(MouseWorldY()) / tilesize);
  // A negative tile means nothing is chosen, so the click deletes instead, as it also does with
  // Ctrl held.
  const int tile = editlevel == kLayerBase ? LastTrackTile : SelectedTile;
  if (tile < 0 || Ctrl()) {
    DeleteTile(cx, cy);
    return;
  }
  if (!InGrid(cx, cy)) return;
  int w = 1, h = 1;
  if (tileset) tileset->TileCells(tile, w, h);
  Log("PLACE EditLevel 2 W:" + std::to_string(w) + " H:" + std::to_string(h) + " id:" + std::to_string(tile));
  // Every cell of the new footprint is deleted first, so an older tile overlapping it goes whole
  // instead of leaving cells that point at a parent that is gone.
  for (int x = cx; x < cx + w; ++x) {
    for (int y = cy; y < cy + h; ++y) DeleteTile(x, y);
  }
  const int rotation = QuarterTurns(currentrot);
  const size_t level = static_cast<size_t>(editlevel == kLayerBase ? 0 : 1);
  auto& grid = tile_level[level];
  // Shift+A on the base layer gives every base cell its own copy of the tile at this rotation,
  // whatever the tile's footprint.
  if (editlevel == kLayerBase && KeyDown(kKeyA) && Shift()) {
    for (auto& column : grid) {
      for (TTileData& cell : column) cell = TTileData{tile, rotation, -1, -1, cell.life};
    }
    return;
  }
  // Only the cells inside the grid exist: a big tile at the edge keeps those.
  for (int x = cx; x < cx + w && x < kTrackW; ++x) {
    for (int y = cy; y < cy + h && y < kTrackH; ++y) {
      TTileData& cell = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
      // The top-left cell holds the tile and its rotation; the other cells hold id -1 and the
      // top-left coordinates, which DeleteTile follows back.
      cell = (x == cx && y == cy) ? TTileData{tile, rotation, -1, -1, cell.life} : TTileData{-1, 0, cx, cy, cell.life};
    }
  }
}

void TTrack::PlaceObject() {
  const int wx = MouseWorldX(), wy = MouseWorldY();
  if (Ctrl()) {
    // The result is used as a 1-based index into l_objects, with 0 meaning no object.
    const int closest = GetClosestOb(static_cast<float>(wx), static_cast<float>(wy));
    if (closest > 0) l_objects.erase(l_objects.begin() + (closest - 1));
    return;
  }
  if (SelectedTile < 0) return;
  // Objects store their position, snapped down to obgrid, in parentx and parenty: with obgrid 16,
  // 37 becomes 32.
  const TTileData object{SelectedTile, currentrot, wx / obgrid * obgrid, wy / obgrid * obgrid, 0};
  // Shift puts the object at the front of the list instead of the end.
  if (Shift()) {
    l_objects.insert(l_objects.begin(), object);
  } else {
    l_objects.push_back(object);
  }
}

void TTrack::PlaceWayPoint(TWayPointList& list, int snap) {
  int x = MouseWorldX(), y = MouseWorldY();
  if (snap) {
    x = x / kPointSnap * kPointSnap;
    y = y / kPointSnap * kPointSnap;
  }
  if (Ctrl()) {
    // The nearest point is looked up from the screen mouse with flag 1, the same call the overlay
    // uses for its helper line, while the point moves to the world position.
    const TWayPoint* nearest =
        GetNearestWaypoint(static_cast<float>(MouseX()), static_cast<float>(MouseY()), list, 1);
    if (nearest) {
      // The pointer is turned back into an index, which holds only while it points into this list.
      TWayPoint& moved = list[static_cast<size_t>(nearest - list.data())];
      moved.x = x;
      moved.y = y;
    }
    return;
  }
  // Plain clicks number points as count+1, so the first point is 1. Shift gives id 0, and
  // DrawPoints joins a point to the one before it only when its id is above 1.
  const int id = Shift() ? 0 : static_cast<int>(list.size()) + 1;
  list.push_back(TWayPoint::Create(id, x, y));
}

void TTrack::DeleteWayPoint(TWayPointList& list) {
  // Removes the newest point; an empty list is left as it is.
  if (!list.empty()) list.pop_back();
}

// Each end of every checkpoint line is a candidate, and on a tie the first one found is kept. The
// result is false, with outx and outy untouched, when there are no lines.
bool TTrack::GetNearestWayLineXY(float x, float y, int& outx, int& outy, int screencoords) const {
  if (screencoords) {
    x += std::fabs(CameraX);
    y += std::fabs(CameraY);
  }
  bool found = false;
  double best = 0;
  const auto consider = [&](int ex, int ey) {
    const double distance = std::hypot(ex - double(x), ey - double(y));
    if (found && distance >= best) return;
    found = true;
    best = distance;
    outx = ex;
    outy = ey;
  };
  for (const TWayLine& line : l_waylines) {
    consider(line.x1, line.y1);
    consider(line.x2, line.y2);
  }
  return found;
}

// The mouse is always taken as screen coordinates. The end that was found moves on every line
// sharing the nearest line's id, and the world position is truncated to int.
void TTrack::MoveNearestWayLineXY(float x, float y) {
  const double mx = std::fabs(CameraX) + x, my = std::fabs(CameraY) + y;
  const TWayLine* nearest = nullptr;
  bool second = false;
  double best = 0;
  for (const TWayLine& line : l_waylines) {
    for (int end = 0; end < 2; ++end) {
      const double distance = end == 0 ? std::hypot(line.x1 - mx, line.y1 - my) : std::hypot(line.x2 - mx, line.y2 - my);
      if (nearest && distance >= best) continue;
      nearest = &line;
      second = end == 1;
      best = distance;
    }
  }
  if (!nearest) return;
  const int id = nearest->id;
  for (TWayLine& line : l_waylines) {
    if (line.id != id) continue;
    (second ? line.x2 : line.x1) = static_cast<int>(mx);
    (second ? line.y2 : line.y1) = static_cast<int>(my);
  }
}

void TTrack::PlaceWayline() {
  if (Ctrl()) {
    MoveNearestWayLineXY(static_cast<float>(MouseX()), static_cast<float>(MouseY()));
    return;
  }
  const int x = MouseWorldX(), y = MouseWorldY();
  if (l_waylines.empty()) {
    l_waylines.push_back(TWayLine::Create(1, x, y));
    return;
  }
  TWayLine& last = l_waylines.back();
  // A last line with x2 of 0 or more is complete, so a new line numbered count+1 starts; otherwise
  // this click sets the second end.
  if (last.x2 >= 0) {
    l_waylines.push_back(TWayLine::Create(static_cast<int>(l_waylines.size()) + 1, x, y));
  } else {
    last.x2 = x;
    last.y2 = y;
  }
}

void TTrack::DeleteWayline() {
  if (!l_waylines.empty()) l_waylines.pop_back();
}

// The racing-line layer edits the list chosen by currentracingline, which the digit keys set to 0
// through 9; other layers get null, and callers then do nothing.
TWayPointList* TTrack::EditedPointList() {
  switch (editlevel) {
    case kLayerRacingLine: return &l_waypoints[static_cast<size_t>(currentracingline)];
    case kLayerPitLane: return &l_pitwaypoints;
    case kLayerWalls: return &l_wallpoints;
    default: return nullptr;
  }
}
