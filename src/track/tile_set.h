// The tile pictures a track is drawn with: track tiles for the grid cells, each with its
// minimap picture and terrain pattern, and object tiles for the decorations and pads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"

class TTile {
 public:
  // Its index in its array, which is the number a track file stores.
  int id = 0;
  // The picture's file name.
  std::string name;
  ImagePtr img;
  // Track tiles only: the minimap picture (16 pixels a cell) and the terrain pattern
  // (black off the track, grey or red road, green pit lane).
  ImagePtr imgmini;
  PixmapPtr imgpat;
  // Its place in the editor's tile palette.
  int setPosX = 0;
  int setPosY = 0;
};

using TTileArray = std::vector<std::unique_ptr<TTile>>;

class TTileSet {
 public:
  // Loads "Media/Tiles/Track/" (with their companions) and "Media/Tiles/Objects/".
  static std::shared_ptr<TTileSet> Create();
  // Appends the folder's tile pictures in listing order, numbered from 0; with withextras
  // each also gets its "Mini" picture and "Pat" pattern from the same folder.
  void LoadTiles(const std::string& folder, TTileArray& array, int withextras);
  // The file name of track tile id; empty when there is no such tile.
  std::string TrackTileName(int id) const {
    if (id < 0 || id >= static_cast<int>(tracktile_array.size())) return "";
    return tracktile_array[static_cast<size_t>(id)]->name;
  }

  // A track tile's size in grid cells, at least 1 x 1 (a 512 x 512 picture is 2 x 2).
  void TileCells(int id, int& w, int& h) const;

  // The editor's palette, the 64-pixel column at the right edge: turning pages and choosing
  // a tile with the mouse (track tiles on layer 2, object tiles on layer 3). True when it took
  // the mouse's clicks, which the track then must not see.
  bool Update(int editlevel);
  // The layer's name, the help lines, and with the mouse over it the palette's page.
  void DrawTileSetPanel(int editlevel);
  // The tiles the palette offers on a layer; null where it offers none.
  const TTileArray* PaletteTiles(int editlevel) const;
  // Tiles on one palette page.
  static int TilesPerPage();

  TTileArray tracktile_array;
  TTileArray objecttile_array;
  // The editor palette's page.
  int page = 0;
};

// The palette tile chosen in the editor, -1 for none: a track tile on layers 1 and 2, an
// object tile on layer 3.
extern int SelectedTile;
// The track tile last chosen on layer 2, which layer 1 paints with.
extern int LastTrackTile;
// The English phrases (language-file keys) of a layer's name and its help lines.
std::string EditorLayerName(int editlevel);
std::vector<std::string> EditorHelpLines(int editlevel);
// The palette's column and the size of its squares.
inline constexpr int kPaletteCell = 64;
