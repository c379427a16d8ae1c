/*
 * Loads the editor's tile pictures. Create reads the track folder under DataRoot with each tile's
 * mini picture and pattern, then the objects folder without them. LoadTiles numbers each picture
 * by its listing position and sets its palette square from the screen size at load time.
 */
#include "track/tile_set.h"

#include "core/asset_loaders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "track/tile_names.h"

namespace {

// A short window would give no palette rows; one column then holds one tile.
int TilesPerColumn() {
  const int rows = ScreenH / kPaletteCell - 1;
  return rows > 0 ? rows : 1;
}

}  // namespace

std::shared_ptr<TTileSet> TTileSet::Create() {
  Log("CreateTileSet");
  auto set = std::make_shared<TTileSet>();
  set->LoadTiles(DataRoot + "Media/Tiles/Track/", set->tracktile_array, 1);
  set->LoadTiles(DataRoot + "Media/Tiles/Objects/", set->objecttile_array, 0);
  return set;
}

void TTileSet::LoadTiles(const std::string& folder, TTileArray& array, int withextras) {
  Log("LoadTiles:" + folder);
  const int perColumn = TilesPerColumn();
  const std::vector<std::string> names = ListTilePictures(folder);
  for (size_t k = 0; k < names.size(); ++k) {
    auto tile = std::make_unique<TTile>();
    tile->id = static_cast<int>(k);
    tile->name = names[k];
    // Fixed at load time: tile 10 with 8 tiles per column gets y = 64 + (10 % 8) * 64 = 192.
    tile->setPosX = ScreenW - kPaletteCell;
    tile->setPosY = kPaletteCell + (tile->id % perColumn) * kPaletteCell;
    tile->img = LoadImageChecked(folder + tile->name);
    if (withextras) {
      // The pattern and mini files are found by names derived from the tile's own name.
      tile->imgpat = LoadPixmapChecked(folder + PatternName(tile->name));
      tile->imgmini = LoadImageChecked(folder + MiniName(tile->name));
    }
    array.push_back(std::move(tile));
  }
}
