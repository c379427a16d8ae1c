// What the editor draws over the track: the edited point lists, the Ctrl helpers, the cell
// grid, the palette and help lines, and where the chosen tile or object will go.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/render_driver.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_look.h"

namespace {

constexpr int kKeyLeftControl = 162;

bool Ctrl() { return KeyDown(kKeyLeftControl) != 0; }

struct TRgb {
  int r, g, b;
};

void DrawPoints(const TWayPointList& list, TRgb colour, float vx, float vy) {
  // The point the player's ship heads for is told apart in white; only its address is
  // compared, never read, so a ship from an earlier race costs nothing.
  const TWayPoint* next = TrackLook.playerNextPoint ? TrackLook.playerNextPoint() : nullptr;
  SetColor(colour.r, colour.g, colour.b);
  for (size_t i = 0; i < list.size(); ++i) {
    const TWayPoint& point = list[i];
    const float x = vx + float(point.x), y = vy + float(point.y);
    if (&point == next) SetColor(255, 255, 255);
    DrawRect(x - 2, y - 2, 4, 4);
    DrawTextAligned(std::to_string(point.id), x + 4, y - 2, 0, 0, 1, 1);
    SetColor(colour.r, colour.g, colour.b);
    if (point.id > 1 && i > 0) DrawLine(x, y, vx + float(list[i - 1].x), vy + float(list[i - 1].y));
  }
}

void DrawCentred(TImage* image, float x, float y, int rotation) {
  MidHandleImage(image);
  SetRotation(float(rotation));
  DrawImage(image, x, y, 0);
  SetImageHandle(image, 0, 0);
  SetRotation(0);
}

}  // namespace

void TTrack::DrawEditorOverlays(float vx, float vy) {
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  SetScale(1, 1);
  const float mx = float(MouseX()), my = float(MouseY());
  // The list the layer edits, with the walls also shown while placing objects.
  const TWayPointList* shown = nullptr;
  TRgb colour{64, 64, 64};
  if (editlevel == kLayerObjects || editlevel == kLayerWalls) shown = &l_wallpoints;
  if (editlevel == kLayerRacingLine) {
    shown = &l_waypoints[size_t(currentracingline)];
    colour = {0, 0, 255};
  }
  if (editlevel == kLayerPitLane) {
    shown = &l_pitwaypoints;
    colour = {255, 255, 0};
  }
  if (shown) DrawPoints(*shown, colour, vx, vy);
  if (Ctrl() && editlevel > kLayerObjects) {
    SetColor(0, 255, 255);
    int nx = 0, ny = 0;
    if (editlevel == kLayerCheckPoints) {
      if (GetNearestWayLineXY(mx, my, nx, ny, 1)) DrawLine(mx, my, vx + float(nx), vy + float(ny));
    } else if (const TWayPoint* nearest = shown ? GetNearestWaypoint(mx, my, *shown, 1) : nullptr) {
      DrawLine(mx, my, vx + float(nearest->x), vy + float(nearest->y));
    }
  }
  if (Ctrl() && editlevel == kLayerObjects) {
    const int closest = GetClosestOb(mx - vx, my - vy);
    if (closest > 0) {
      const TTileData& object = l_objects[size_t(closest - 1)];
      SetColor(255, 0, 0);
      DrawLine(mx, my, vx + float(object.parentx), vy + float(object.parenty));
    }
  }
  // The cell grid over the whole world.
  SetColor(255, 255, 255);
  SetAlpha(0.25f);
  const float worldW = float(trackw) * tilesize, worldH = float(trackh) * tilesize;
  for (int x = 0; x <= trackw; ++x) DrawLine(vx + float(x) * tilesize, vy, vx + float(x) * tilesize, vy + worldH);
  for (int y = 0; y <= trackh; ++y) DrawLine(vx, vy + float(y) * tilesize, vx + worldW, vy + float(y) * tilesize);
  SetAlpha(1.0f);
  if (tileset) tileset->DrawTileSetPanel(editlevel);
  // Where the chosen tile or object lands.
  if (!tileset || SelectedTile < 0 || Ctrl() || mx >= float(ScreenW - kPaletteCell)) return;
  if (editlevel == kLayerTrack && SelectedTile < int(tileset->tracktile_array.size())) {
    int w = 1, h = 1;
    tileset->TileCells(SelectedTile, w, h);
    const int cx = int(float(MouseWorldX()) / tilesize), cy = int(float(MouseWorldY()) / tilesize);
    const float left = vx + float(cx) * tilesize, top = vy + float(cy) * tilesize;
    SetDrawState(255, 255, 0, 0.5f, kBlendAlpha);
    DrawRect(left, top, float(w) * tilesize, float(h) * tilesize);
    SetDrawState(255, 255, 255, 1.0f, kBlendLight);
    SetColourText(s_Colour);
    DrawCentred(tileset->tracktile_array[size_t(SelectedTile)]->img.get(), left + float(w) * tilesize / 2,
                top + float(h) * tilesize / 2, (currentrot / 90) * 90 % 360);
  } else if (editlevel == kLayerObjects && SelectedTile < int(tileset->objecttile_array.size())) {
    SetDrawState(255, 255, 255, 1.0f, kBlendLight);
    DrawCentred(tileset->objecttile_array[size_t(SelectedTile)]->img.get(),
                vx + float(MouseWorldX() / obgrid * obgrid), vy + float(MouseWorldY() / obgrid * obgrid), currentrot);
  }
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
}
