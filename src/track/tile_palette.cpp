// The editor's tile palette at the right edge of the screen, the layer's name and its help
// lines.
#include <algorithm>
#include <string>
#include <vector>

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

int SelectedTile = -1;
int LastTrackTile = -1;

namespace {

constexpr float kHelpTop = 150, kHelpStep = 20;

const char* const kLayerNames[7] = {"Base Level", "Track Level", "Objects", "CheckPoints",
                                    "Racing Line", "Pit Lane", "Walls"};

// With no text hook in TrackLook, the English phrase is shown unchanged.
std::string Text(const std::string& phrase) { return TrackLook.text ? TrackLook.text(phrase) : phrase; }

}  // namespace

std::string EditorLayerName(int editlevel) {
  // Layers 1..7 map to kLayerNames[editlevel - 1], so layer 5 gives "Racing Line"; any other value
  // gives an empty name.
  return editlevel >= 1 && editlevel <= 7 ? kLayerNames[editlevel - 1] : "";
}

std::vector<std::string> EditorHelpLines(int editlevel) {
  std::vector<std::string> lines = {"Escape: Options"};
  // The branches rely on the layer order: the tile layers up to 3, then checkpoints at 4, the
  // point lines at 5 and 6, and walls for everything above.
  if (editlevel <= kLayerObjects) {
    lines.insert(lines.end(), {"Left Button:Place Tile", "Right Button: Rotate Tile Right"});
    if (editlevel == kLayerObjects) lines.push_back("Shift + Right Button: Rotate Left");
    lines.push_back("Ctrl + Left Button: Delete tile");
    lines.push_back("Mouse at the right edge: tile palette");
  } else if (editlevel == kLayerCheckPoints) {
    lines.insert(lines.end(), {"Left Button: Place check point", "Right Button: Remove check point",
                               "Ctrl + Left Button: Adjust check point", "Delete: Clear every checkpoint line"});
  } else if (editlevel <= kLayerPitLane) {
    lines.insert(lines.end(), {"Left Button: Place way-point", "Right Button: Remove way-point",
                               "Ctrl + Left Button: Adjust way-point"});
    if (editlevel == kLayerRacingLine) lines.push_back("Keys 0 - 9: Change racing line");
    lines.push_back("Delete: Clear the line");
  } else {
    lines.insert(lines.end(), {"Left Button: Place wall point", "Right Button: Remove wall point",
                               "Ctrl + Left Button: Adjust wall point", "Shift + Left Button: Start new wall",
                               "Delete: Clear the line"});
  }
  return lines;
}

namespace {

// Outlines one palette square: 63 is the far edge of a square that is kPaletteCell (64) pixels
// wide.
void Frame(float x, float y) {
  DrawLine(x, y, x + 63, y);
  DrawLine(x + 63, y, x + 63, y + 63);
  DrawLine(x + 63, y + 63, x, y + 63);
  DrawLine(x, y + 63, x, y);
}

}  // namespace

namespace {

// On a dark backing, so that they read over the bright road and grid.
void DrawHelpLines(int editlevel) {
  // Each line is translated before it is measured, so the backing fits the text that is actually
  // shown.
  std::vector<std::string> lines;
  int width = 0;
  for (const std::string& line : EditorHelpLines(editlevel)) {
    lines.push_back(Text(line));
    width = std::max(width, TextWidth(lines.back()));
  }
  const float top = float(ScreenH) - kHelpTop;
  SetDrawState(0, 0, 0, 0.6f, kBlendAlpha);
  // The backing reaches 4 pixels above the first line. For 6 lines it is 6 * 20 + 6 = 126 pixels
  // tall and 12 pixels wider than the widest line.
  DrawRect(4, top - 4, float(width + 12), float(lines.size()) * kHelpStep + 6);
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  float y = top;
  for (const std::string& line : lines) {
    DrawTextAligned(line, 10, y, 0, 0, 1, 1);
    y += kHelpStep;
  }
}

}  // namespace

void TTileSet::TileCells(int id, int& w, int& h) const {
  w = h = 1;
  // An id outside the track tiles keeps the 1 x 1 set just above.
  if (id < 0 || id >= static_cast<int>(tracktile_array.size())) return;
  const TImage* image = tracktile_array[static_cast<size_t>(id)]->img.get();
  // Integer division by the 256-pixel cell: a 512 x 256 picture is 2 x 1, and a picture 300 pixels
  // wide still counts as 1.
  w = std::max(1, ImageWidth(image) / 256);
  h = std::max(1, ImageHeight(image) / 256);
}

int TTileSet::TilesPerPage() {
  // The top square of the column holds the page control, so it is not counted. A 600-pixel screen
  // gives 9 - 1 = 8 tiles, and anything under 128 pixels still gives 1.
  const int rows = ScreenH / kPaletteCell - 1;
  return rows > 0 ? rows : 1;
}

const TTileArray* TTileSet::PaletteTiles(int editlevel) const {
  if (editlevel == kLayerTrack) return &tracktile_array;
  if (editlevel == kLayerObjects) return &objecttile_array;
  return nullptr;
}

bool TTileSet::Update(int editlevel) {
  if (editlevel > kLayerObjects) return false;
  const int mx = MouseX(), my = MouseY();
  // Clicks outside the right 64-pixel column are left for the track.
  if (mx < ScreenW - kPaletteCell || mx >= ScreenW) return false;
  const TTileArray* tiles = PaletteTiles(editlevel);
  // Layer 1 has no palette tiles, so count is 0. Its clicks are still taken, but the page stays 0
  // and nothing can be chosen.
  const int count = tiles ? static_cast<int>(tiles->size()) : 0;
  const int perPage = TilesPerPage();
  const bool left = MouseHit(1) != 0;
  const bool right = MouseHit(2) != 0;
  // A left click on the top square, or a right click anywhere in the column, turns the page.
  if ((left && my < kPaletteCell) || right) {
    ++page;
    // Turning past the last page wraps to the first: with 20 tiles and 8 per page, pages 0..2 are
    // used and page 3 becomes 0.
    if (page > count / perPage) page = 0;
  } else if (left) {
    // With my = 200: (200 - 64) / 64 = 2, so on page 1 with 8 per page the index is 10.
    const int square = (my - kPaletteCell) / kPaletteCell;
    const int index = square + page * perPage;
    // square < perPage rejects the leftover strip below the last full square; index < count
    // rejects the empty squares on the last page.
    if (square < perPage && index < count) {
      SelectedTile = index;
      if (editlevel == kLayerTrack) LastTrackTile = index;
    }
  }
  return true;
}

void TTileSet::DrawTileSetPanel(int editlevel) {
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  SetScale(1, 1);
  if (editlevel >= 1 && editlevel <= 7) {
    std::string name = Text(EditorLayerName(editlevel));
    // The racing line being edited, which the digit keys choose.
    if (editlevel == kLayerRacingLine && Track) name += " " + std::to_string(Track->currentracingline);
    DrawTextAligned(name, float(ScreenW - 74), 10, 2, 0, 1, 1);
  }
  DrawHelpLines(editlevel);
  if (MouseX() <= ScreenW - kPaletteCell || editlevel > kLayerObjects) return;
  const float left = float(ScreenW - kPaletteCell);
  SetColor(64, 64, 64);
  DrawLine(left - 1, 0, left - 1, float(ScreenH));
  SetColor(128, 128, 128);
  SetAlpha(0.5f);
  DrawRect(left, 0, kPaletteCell, float(ScreenH));
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
  DrawTextAligned(Text("Page") + " " + std::to_string(page + 1), float(ScreenW - 62), 0, 0, 0, 1, 1);
  const TTileArray* tiles = PaletteTiles(editlevel);
  // On layer 1 the grey column and the page number are drawn, but no tiles.
  if (!tiles) return;
  const int perPage = TilesPerPage();
  // Integer division truncates toward zero, so every y in the top square (0..63) also gives 0. The
  // MouseY check further down keeps the first tile from lighting up there.
  const int hovered = (MouseY() - kPaletteCell) / kPaletteCell;
  for (int k = page * perPage; k < (page + 1) * perPage && k < int(tiles->size()); ++k) {
    const TTile& tile = *(*tiles)[size_t(k)];
    // Tile k = 10 with 8 per page sits in row 2, at y = 64 + 64 * 2 = 192.
    const float tx = left, ty = float(kPaletteCell + kPaletteCell * (k % perPage));
    if (tile.img) {
      SetColor(255, 255, 255);
      DrawImageRect(tile.img.get(), tx, ty, kPaletteCell, kPaletteCell);
    }
    // The yellow hover frame is drawn after the red one, so it shows on top when the selected tile
    // is also under the mouse.
    if (k == SelectedTile) {
      SetColor(255, 0, 0);
      Frame(tx, ty);
    }
    if (MouseY() >= kPaletteCell && k % perPage == hovered) {
      SetColor(255, 255, 0);
      Frame(tx, ty);
    }
  }
  // The column was drawn at alpha 0.5, so white and full alpha are put back for the drawing that
  // follows.
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
}
