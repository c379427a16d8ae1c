// The editor's input on the track: each update the palette, then the current layer's mouse
// and key tools; Escape or the pause key opens the editor's menu and closes it again.
#include "core/controls.h"
#include "core/game_state.h"
#include "platform/input.h"
#include "track/tile_set.h"
#include "track/track.h"

namespace {

constexpr int kKeyEscape = 27, kKeyDelete = 46, kKeyZero = 48;
constexpr int kKeyLeftShift = 160, kKeyLeftControl = 162;

bool Ctrl() { return KeyDown(kKeyLeftControl) != 0; }
bool Shift() { return KeyDown(kKeyLeftShift) != 0; }

// The pause control's binding taken as a key (a joystick binding does not count here), or
// Escape. Both are asked, so that neither keeps a stale press.
bool MenuKeyHit() {
  const int code = Controls[kControlPause];
  const bool pause = code > 0 && code < 256 && KeyHit(code);
  const bool escape = KeyHit(kKeyEscape) != 0;
  return pause || escape;
}

}  // namespace

void TTrack::Update() {
  UpdateTrackScale();
  if (mode == kModeEditorMenu) {
    const bool pause = ControlHit(kControlPause) != 0;
    if (KeyHit(kKeyEscape) || pause) {
      mode = kModeEditing;
      ShowMouse();
      FlushMouse();
      // Keys typed into the menu's name field must not reach the tools (a digit picks a line).
      FlushKeys();
    }
    return;
  }
  if (mode != kModeEditing) return;
  if (MenuKeyHit()) {
    mode = kModeEditorMenu;
    HideMouse();
    FlushMouse();
    if (hooks.openEditorMenu) hooks.openEditorMenu();
  }
  EditingInput();
}

void TTrack::CheckInput() {
  if (mode != kModeEditing) return;
  for (int digit = 0; digit <= 9; ++digit) {
    if (KeyHit(kKeyZero + digit)) currentracingline = digit;
  }
}

void TTrack::EditingInput() {
  const bool tookClicks = tileset && tileset->Update(editlevel);
  const bool overTrack = MouseX() < ScreenW - kPaletteCell || editlevel > kLayerObjects;
  if (tookClicks || !overTrack) {
    FlushMouse();
    return;
  }
  const bool left = MouseHit(1) != 0;
  const bool right = MouseHit(2) != 0;
  if (editlevel <= kLayerTrack) {
    TileLayerInput(left, right);
  } else if (editlevel == kLayerObjects) {
    ObjectLayerInput(left, right);
  } else {
    PointLayerInput(left, right);
  }
}

void TTrack::TileLayerInput(bool left, bool right) {
  if (right) {
    currentrot = (currentrot / 90) * 90 + 90;
    if (currentrot > 270) currentrot = 0;
  }
  if (left) PlaceTile();
}

void TTrack::ObjectLayerInput(bool left, bool right) {
  if (left) PlaceObject();
  if (right && Shift()) {
    currentrot -= 15;
    if (currentrot < 0) currentrot = 360;
  } else if (right) {
    currentrot += 15;
    if (currentrot > 360) currentrot = 0;
  }
  const bool deleteHit = KeyHit(kKeyDelete) != 0;
  if (deleteHit && Ctrl()) l_objects.clear();
}

void TTrack::PointLayerInput(bool left, bool right) {
  const bool deleteHit = KeyHit(kKeyDelete) != 0;
  if (editlevel == kLayerCheckPoints) {
    if (left) PlaceWayline();
    if (right) DeleteWayline();
    if (deleteHit) l_waylines.clear();
    return;
  }
  TWayPointList* list = EditedPointList();
  if (!list) return;
  if (left) PlaceWayPoint(*list, editlevel == kLayerWalls ? 1 : 0);
  if (right) DeleteWayPoint(*list);
  if (deleteHit) list->clear();
}
