// The track as the race and the editor show it: background grid and walls, the tiles of the
// track level, the objects and the checkpoint lines, all in light blend.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/glow_line.h"
#include "platform/image.h"
#include "platform/render_driver.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "track/background_grid.h"
#include "track/tile_names.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_look.h"
#include "core/game_types.h"

namespace {

constexpr float kWallGlowWidth = 50.0f;
constexpr float kCullMargin = 512.0f;
// How far from 1 the zoom may be for a tile to count as drawn texel for texel: across a
// 256-pixel tile that is under one texel.
constexpr float kTexelForTexel = 1.0f / 512;
constexpr int kKeyLeftControl = 162;
constexpr int kObjectsLayer = 3;
constexpr int kCheckPointsLayer = 4;

struct TView {
  float x = 0, y = 0;
};

bool OnScreen(float px, float py) {
  return px > -kCullMargin && py > -kCullMargin && px < float(ScreenW) + kCullMargin &&
         py < float(ScreenH) + kCullMargin;
}

// Whether any of an image centred on (px, py) at the current scale, turned any way, reaches
// into the screen: a tile wholly outside it costs the software renderer as much to set up
// and clip as it is worth nothing.
bool ReachesScreen(const TImage* image, float px, float py, float scale) {
  const float w = float(ImageWidth(image)), h = float(ImageHeight(image));
  const float reach = 0.5f * std::sqrt(w * w + h * h) * std::fabs(scale);
  return px + reach > 0 && py + reach > 0 && px - reach < float(ScreenW) && py - reach < float(ScreenH);
}

// A glow line reaches its width beyond its ends and to each side; a plain one a pixel.
bool SegmentReachesScreen(float x1, float y1, float x2, float y2, float reach) {
  return std::max(x1, x2) + reach > 0 && std::max(y1, y2) + reach > 0 && std::min(x1, x2) - reach < float(ScreenW) &&
         std::min(y1, y2) - reach < float(ScreenH);
}

void Segment(float x1, float y1, float x2, float y2, bool glow, uint32_t argb, float width) {
  if (!SegmentReachesScreen(x1, y1, x2, y2, glow ? width : 1.0f)) return;
  if (glow) {
    // Without its picture a glow line draws nothing, like any missing picture.
    if (TrackLook.glow) TPoly::Line(TrackLook.glow, 0, x1, y1, argb, x2, y2, argb, width, true, false);
  } else {
    DrawLine(x1, y1, x2, y2);
  }
}

// Each point joins the one before it, except that ids 0 and 1 start a new wall.
void DrawWalls(const TTrack& track, const TView& view, bool glow, uint32_t argb) {
  const TWayPointList& walls = track.l_wallpoints;
  for (size_t i = 1; i < walls.size(); ++i) {
    if (walls[i].id <= 1) continue;
    const TWayPoint& from = walls[i];
    const TWayPoint& to = walls[i - 1];
    Segment(float(from.x) * track.scale + view.x, float(from.y) * track.scale + view.y,
            float(to.x) * track.scale + view.x, float(to.y) * track.scale + view.y, glow, argb, kWallGlowWidth);
  }
}

// The race's backdrop goes over the grid: in light blend that is the same as under it.
void DrawBackdrop() {
  if (!TrackLook.backdrop) return;
  TrackLook.backdrop();
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  SetScale(1, 1);
}

void DrawGridAndWalls(const TTrack& track, const TView& view) {
  const bool glow = DetailLevel == 1;
  if (glow) {
    SetColor(255, 255, 255);
    const bool overCleared = bool(TrackLook.backdrop);
    DrawGlowGrid(GridShift(view.x, view.y), TrackLook.gridGlow, ColourTextToArgb(track.s_Colour), overCleared);
    DrawBackdrop();
    SetDrawState(255, 255, 255, 1.0f, kBlendLight);
    DrawWalls(track, view, true, ColourTextToArgb(TrackLook.wallColour));
    return;
  }
  SetAlpha(0.5f);
  SetColourText(track.s_Colour);
  DrawGridLines(GridShift(view.x, view.y), nullptr, 0);
  DrawBackdrop();
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
  DrawWalls(track, view, false, 0);
}

void SetTileColour(const TTrack& track, int id) {
  if (id != kPitLaneTile) {
    SetColourText(track.s_Colour);
  } else if (IsEliminationRace(RaceType)) {
    SetColor(128, 128, 128);
  } else {
    SetColor(0, 255, 0);
  }
}

// Draws the image centred on (px, py) at the current scale, rotated, then puts its handle back.
void DrawCentred(TImage* image, float px, float py, int rotation) {
  MidHandleImage(image);
  SetRotation(float(rotation));
  DrawImage(image, px, py, 0);
  SetImageHandle(image, 0, 0);
}

// At the standard zoom a tile turned by a whole quarter lands texel for texel, where nearest
// sampling draws what bilinear filtering would (but for a shift under half a pixel) at much
// less cost to the software renderer; at any other zoom or turn the tile is filtered.
void SetTileFiltering(TImage* image, float scale, int rotation) {
  const bool texelForTexel = std::fabs(scale - 1.0f) <= kTexelForTexel && rotation % 90 == 0;
  SetImageFiltered(image, !texelForTexel);
}

void DrawTiles(const TTrack& track, const TView& view) {
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  SetScale(track.scale, track.scale);
  if (!track.tileset) return;
  const TTileArray& tiles = track.tileset->tracktile_array;
  for (int x = 0; x < kTrackW; ++x) {
    for (int y = 0; y < kTrackH; ++y) {
      const TTileData& cell = track.tile_level[1][size_t(x)][size_t(y)];
      if (cell.id < 0 || cell.id >= int(tiles.size())) continue;
      TImage* image = tiles[size_t(cell.id)]->img.get();
      const float px = view.x + float(x) * track.tilesize + float(ImageWidth(image)) * track.scale / 2;
      const float py = view.y + float(y) * track.tilesize + float(ImageHeight(image)) * track.scale / 2;
      if (!image || !OnScreen(px, py) || !ReachesScreen(image, px, py, track.scale)) continue;
      SetTileColour(track, cell.id);
      SetTileFiltering(image, track.scale, cell.rotation);
      DrawCentred(image, px, py, cell.rotation);
    }
  }
}

// The editor's Ctrl highlight on the objects layer: the 1-based position of the object under
// the mouse, 0 when none is highlighted.
int HighlightedObject(const TTrack& track, const TView& view) {
  if (track.editing != 1 || track.editlevel != kObjectsLayer) return 0;
  if (!track.hooks.keyDown || !track.hooks.keyDown(kKeyLeftControl)) return 0;
  int mx = 0, my = 0;
  if (!TrackLook.mousePosition || !TrackLook.mousePosition(mx, my)) return 0;
  const int closest = track.GetClosestOb(float(mx) - view.x, float(my) - view.y);
  return closest > 0 ? closest : 0;
}

void DrawObjects(const TTrack& track, const TView& view) {
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  if (!track.tileset) return;
  const TTileArray& tiles = track.tileset->objecttile_array;
  const int highlighted = HighlightedObject(track, view);
  for (size_t i = 0; i < track.l_objects.size(); ++i) {
    const TTileData& object = track.l_objects[i];
    if (object.id < 0 || object.id >= int(tiles.size())) continue;
    TImage* image = tiles[size_t(object.id)]->img.get();
    const float px = view.x + float(object.parentx) * track.scale;
    const float py = view.y + float(object.parenty) * track.scale;
    if (!image || !OnScreen(px, py) || !ReachesScreen(image, px, py, track.scale)) continue;
    if (int(i) + 1 == highlighted) {
      SetColor(255, 90, 90);
    } else {
      SetColor(255, 255, 255);
    }
    SetAlpha(object.life > GameTime ? 0.5f : 1.0f);
    DrawCentred(image, px, py, object.rotation);
  }
  SetRotation(0);
  SetAlpha(1.0f);
}

// In editor units (scale 1): the ends' squares, the id and the line between the ends.
void DrawCheckpointLines(const TTrack& track, const TView& view) {
  if (track.editlevel != kCheckPointsLayer && !DebugMode) return;
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  SetScale(1, 1);
  int passed = std::numeric_limits<int>::min();
  const bool racing = track.mode == kModeRacing && TrackLook.playerLastWayLine && TrackLook.playerLastWayLine(passed);
  for (const TWayLine& line : track.l_waylines) {
    if (racing && passed >= line.id) {
      SetColor(0, 0, 0);
    } else {
      SetColor(255, 0, 255);
    }
    const float x1 = view.x + float(line.x1), y1 = view.y + float(line.y1);
    DrawRect(x1 - 2, y1 - 2, 4, 4);
    DrawTextAligned(std::to_string(line.id), x1 + 4, y1 - 2, 0, 0, 1, 1);
    if (line.x2 <= -1) continue;
    const float x2 = view.x + float(line.x2), y2 = view.y + float(line.y2);
    DrawRect(x2 - 2, y2 - 2, 4, 4);
    DrawLine(x1, y1, x2, y2);
  }
}

}  // namespace

void TTrack::Draw(float tween) {
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  SetScale(1, 1);
  const TView view{CameraX * tween + prevcamerax * (1 - tween), CameraY * tween + prevcameray * (1 - tween)};
  DrawGridAndWalls(*this, view);
  DrawTiles(*this, view);
  DrawObjects(*this, view);
  DrawCheckpointLines(*this, view);
  if (mode == kModeEditing && editing == 1) DrawEditorOverlays(view.x, view.y);
}

int TTrack::GetClosestOb(float x, float y) const {
  int closest = -1;
  double best = 0;
  for (size_t i = 0; i < l_objects.size(); ++i) {
    const double distance = std::hypot(l_objects[i].parentx - double(x), l_objects[i].parenty - double(y));
    if (closest < 0 || distance < best) {
      closest = int(i) + 1;
      best = distance;
    }
  }
  return closest;
}
