// The one track of the game: two levels of grid cells, the objects, checkpoint lines, racing
// lines, pit lane and walls, plus the race state and the view scale that go with it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "track/tile_data.h"
#include "track/track_hooks.h"
#include "track/way_point.h"
#include "core/game_types.h"

class TTileSet;
class TStateWriter;
class TStateReader;

inline constexpr int kTrackLevels = 2;
inline constexpr int kTrackW = 30;
inline constexpr int kTrackH = 24;
inline constexpr int kRacingLines = 10;
inline constexpr int kMiniCell = 16;

using TWayPointList = std::vector<TWayPoint>;

// Each lap record replaced, with the time it went (trackname, laprecord, lapholder, assisted,
// replacedat: seconds since 1970); laprecord 0 when there was none.
inline constexpr const char* kRecordHistoryTable = "record_history";

class TTrack {
 public:
  // A track with fresh cells, empty lists, ten laps and the track tiles' names from the media.
  static std::unique_ptr<TTrack> Create();

  // Every cell empty, every list emptied, racing line 0 current.
  void EraseTrack();
  // Fills the track from "Inc/Tracks/<name>.trk" built in, else from the save folder's
  // "Tracks/". Returns 1 when a file was read; when none is found the track stays erased.
  int LoadTrack(const std::string& name, int startmusic);
  // What loading does once the file is read, for the track as it stands in memory: the lap
  // record, the ships reset onto the grid, the map extent and view, the music when startmusic
  // is non-zero, no particles, and the race clock from now.
  void PutOnGrid(int startmusic);
  // Writes the save folder's "Tracks/<name>.trk" after the editor's checks; 1 when written.
  int SaveTrack(const std::string& name);

  // The first waypoint whose id is at least id, wrapping to the list's first; null when empty.
  static const TWayPoint* GetWayPoint(int id, const TWayPointList& list);
  const TWayLine* GetWayLine(int id) const;
  // The nearest point to (x, y), or to the screen point (x, y) when screencoords is non-zero.
  static const TWayPoint* GetNearestWaypoint(float x, float y, const TWayPointList& list, int screencoords);

  // Colour number 1..8 (above 8 gives 1) and its colour text.
  void SetTrackColour(int n);
  // The zoom and camera step of one update.
  void UpdateTrackScale();
  // The camera step alone: remembers the previous offsets, then follows the player's ship.
  // The ships' update runs it once more after they have moved, so that the two offsets
  // bracket the update for drawing in between.
  void UpdateCamera();
  // The part of a race the track holds (the race's status and times, its laps, the pads'
  // fade), for a saved race; the layout and the lap record are the track's own.
  void SaveRaceState(TStateWriter& out) const;
  void LoadRaceState(TStateReader& in);
  // laprecord and lapholder from the game database's records, and whether the assist drove it.
  void LookUpLapRecord();
  // The record as it stood at startedAt (seconds since 1970): the current one, unless it was
  // replaced after then; then the one it replaced, kept in kRecordHistoryTable. A replay shows
  // the record its race was run against, not one set in it or since.
  void LookUpLapRecordAt(int64_t startedAt);

  // How many level-1 cells hold the tile of the given name, by the tile set's names (none
  // without a tile set).
  int CountTiles(const std::string& tileName) const;
  // The minimap extent and the starting view from the level-1 tiles.
  void UpdateMapExtent();

  // The race and editor view: grid and walls, level-1 tiles, objects, checkpoint lines;
  // tween is how far drawing is between the previous and the current update (0..1).
  void Draw(float tween);
  // The race's corner map (preview 0) or the choose-track screen's preview (preview 1).
  void DrawMiniMap(int preview);
  // The 1-based list position of the object nearest the world point; -1 when there is none.
  int GetClosestOb(float x, float y) const;

  // The editor (mode 1 editing, mode 4 its menu open). Update runs once per update in every
  // mode: the zoom and camera, then in mode 1 the editing input, in mode 4 the way back to it.
  void Update();
  // Mode 1: the digit keys choose the racing line being edited.
  void CheckInput();
  // Paints the selected palette tile at the cell under the mouse on the current level (Ctrl
  // or no tile selected: deletes there). A big tile keeps only its cells inside the grid.
  void PlaceTile();
  // Empties the cell on the current level, and the whole of any bigger tile it belongs to.
  void DeleteTile(int cx, int cy);
  // Adds a point at the mouse (snapped to 32 pixels with snap); Ctrl moves the nearest
  // point there; Shift gives id 0, which starts a new wall.
  void PlaceWayPoint(TWayPointList& list, int snap);
  // Removes the list's last point.
  void DeleteWayPoint(TWayPointList& list);
  // The checkpoint-line end nearest to (x, y), screen coordinates when screencoords is set;
  // the outputs stay as they are without any line. False then.
  bool GetNearestWayLineXY(float x, float y, int& outx, int& outy, int screencoords) const;
  // Moves the checkpoint-line end nearest to the screen point (x, y) there, on every line
  // with that line's id.
  void MoveNearestWayLineXY(float x, float y);
  // Clicks alternately start a new checkpoint line and finish it; Ctrl moves the nearest end.
  void PlaceWayline();
  void DeleteWayline();
  // Objects layer: a new object at the mouse on the object grid (Shift: under the others),
  // or with Ctrl the nearest one removed.
  void PlaceObject();
  // The mouse in world pixels (the editor works at scale 1 with the camera never positive).
  int MouseWorldX() const;
  int MouseWorldY() const;
  // The list the point tools of the current layer edit; null on the other layers.
  TWayPointList* EditedPointList();
  // The editor's overlays, drawn after the track in mode 1: point lists, the Ctrl helpers,
  // the cell grid, the palette with the help lines, and the placement preview.
  void DrawEditorOverlays(float vx, float vy);

  std::string name;
  int mode = kModeIdle;
  int racestatus = 0;
  int editing = 0;
  int racestarttime = 0;
  int gridstarttime = 0;
  int totallaps = 0;
  int timelimit = 0;
  int laprecord = 0;
  std::string lapholder;
  // The record was driven with the steering assist: kept here and shown marked, never uploaded.
  bool laprecordassisted = false;
  float scale = 1.0f;
  float mastertilesize = 256.0f;
  float tilesize = 256.0f;
  int obgrid = 32;
  int trackw = kTrackW, trackh = kTrackH;
  int actualtrackw = 0, actualtrackh = 0;
  int mapoffsetx = 0, mapoffsety = 0;
  int i_Colour = 1;
  std::string s_Colour = "$FFFF0000";
  std::shared_ptr<TTileSet> tileset;
  int editlevel = 2;
  std::array<std::array<std::array<TTileData, kTrackH>, kTrackW>, kTrackLevels> tile_level{};
  std::vector<TTileData> l_objects;
  std::vector<TWayLine> l_waylines;
  std::array<TWayPointList, kRacingLines> l_waypoints;
  TWayPointList l_pitwaypoints;
  TWayPointList l_wallpoints;
  int currentracingline = 0;
  int currentrot = 0;

  // The camera before this update's step, for drawing between two updates.
  float prevcamerax = 0.0f, prevcameray = 0.0f;
  TTrackHooks hooks;
  // False for a copy nobody looks at (a track check's): its zoom and the camera stay still.
  bool watched = true;

 private:
  void ShowMessage(const std::string& key);
  float TargetZoom() const;
  void EditingInput();
  void TileLayerInput(bool left, bool right);
  void ObjectLayerInput(bool left, bool right);
  void PointLayerInput(bool left, bool right);
  void UpdateZoom(float step);
};

// The one track, made at start-up.
extern std::unique_ptr<TTrack> Track;
// Game time until which a bomb blast pulls the view out (set when the player drops a bomb).
extern int BombZoomEnd;

// The editor layers (editlevel).
inline constexpr int kLayerBase = 1, kLayerTrack = 2, kLayerObjects = 3, kLayerCheckPoints = 4,
                     kLayerRacingLine = 5, kLayerPitLane = 6, kLayerWalls = 7;

// The eight track colours, numbered 1..8.
extern const char* const kTrackColours[8];
