// The view of the track: the minimap extent, the zoom and the camera.
#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "core/log.h"
#include "track/track.h"
#include "core/game_types.h"

namespace {

// Key codes asked of the keyDown hook; in the editor, controlDown indices 0 to 3 also scroll left,
// right, up and down.
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyF1 = 112;
// kGridZoom is the far-out scale of the race start and of the debug F1 key; kBombZoom is the
// target while a bomb zoom lasts.
constexpr float kGridZoom = 0.2f;
constexpr float kBombZoom = 0.4f;
constexpr int kScrollPixels = 16;

// An unset hook counts as not held, so a shell without input leaves the camera where it is.
bool Held(const std::function<bool(int)>& hook, int code) { return hook && hook(code); }

// Moves value towards target by rate when it is more than margin away.
void Approach(float& value, float target, float margin, float rate) {
  // It stops anywhere within margin of target: from 1.0 towards 1.25 at rate 0.02 it climbs to
  // 1.24 and rests there.
  if (value < target - margin) {
    value += rate;
  } else if (value > target + margin) {
    value -= rate;
  }
}

}  // namespace

void TTrack::UpdateMapExtent() {
  int minx = kTrackW, maxx = -1, miny = kTrackH, maxy = -1;
  for (int x = 0; x < kTrackW; ++x) {
    for (int y = 0; y < kTrackH; ++y) {
      if (!tile_level[1][static_cast<size_t>(x)][static_cast<size_t>(y)].IsParent()) continue;
      minx = std::min(minx, x);
      maxx = std::max(maxx, x);
      miny = std::min(miny, y);
      maxy = std::max(maxy, y);
    }
  }
  // A track without tiles is mapped as if its one cell were the top-left one.
  if (maxx < 0) minx = maxx = miny = maxy = 0;
  // The first parent column and row land 10 pixels from the map's corner: with minx 3,
  // DrawMiniTiles puts column 3 at mapoffsetx + 3 * kMiniCell = 10.
  mapoffsetx = 10 - minx * kMiniCell;
  mapoffsety = 10 - miny * kMiniCell;
  // Measured between the first and last columns' starts, so columns 2 to 5 give 3 * kMiniCell.
  actualtrackw = (maxx - minx) * kMiniCell;
  actualtrackh = (maxy - miny) * kMiniCell;
  Log("actualtrackw = " + std::to_string(actualtrackw));
  Log("actualtrackh = " + std::to_string(actualtrackh));
  if (!watched) return;
  // A watched track opens with its top-left parent cell at the screen's corner.
  CameraX = -minx * mastertilesize;
  CameraY = -miny * mastertilesize;
}

float TTrack::TargetZoom() const {
  switch (ViewSize) {
    case 1: return 1.5f;
    case 2: return 1.25f;
    case 3: return 1.0f;
    case 4: return 0.8f;
    case 5: return 0.6f;
    default: return 1.0f;
  }
}

void TTrack::UpdateZoom(float step) {
  if (!watched) return;
  if (mode == kModeEditing || mode == kModeEditorMenu) {
    scale = 1.0f;
    return;
  }
  float target = TargetZoom();
  // Before the start the view holds at kGridZoom, snapped there while under 500 of GameTime has
  // passed since gridstarttime, and eases slowly towards the chosen zoom from 2000 on.
  if (mode == kModeRacing && racestatus == 0) {
    const int sinceGrid = GameTime - gridstarttime;
    if (sinceGrid < 500) {
      target = kGridZoom;
      scale = kGridZoom;
    } else if (sinceGrid < 2000) {
      target = kGridZoom;
    }
    Approach(scale, target, 0.005f, 0.005f * step);
  } else {
    if (GameTime < BombZoomEnd && BombZoom) target = kBombZoom;
    Approach(scale, target, 0.02f, 0.02f * step);
  }
  // Checked after the easing, so holding F1 in debug mode overrides every other zoom.
  if (DebugMode && Held(hooks.keyDown, kKeyF1)) scale = kGridZoom;
}

void TTrack::UpdateCamera() {
  if (!watched) return;
  prevcamerax = CameraX;
  prevcameray = CameraY;
  if (mode == kModeEditing) {
    if (Held(hooks.keyDown, kKeyLeft) || Held(hooks.controlDown, 0)) CameraX += kScrollPixels;
    if (Held(hooks.keyDown, kKeyRight) || Held(hooks.controlDown, 1)) CameraX -= kScrollPixels;
    if (Held(hooks.keyDown, kKeyUp) || Held(hooks.controlDown, 2)) CameraY += kScrollPixels;
    if (Held(hooks.keyDown, kKeyDown) || Held(hooks.controlDown, 3)) CameraY -= kScrollPixels;
  } else if (mode == kModeRacing || mode == kModePaused) {
    float x = 0.0f, y = 0.0f;
    if (!hooks.playerShipPosition || !hooks.playerShipPosition(x, y)) x = y = 0.0f;
    // Puts the player's ship at the screen centre using the scale UpdateZoom has just set; without
    // a ship position the world origin is centred.
    CameraX = static_cast<float>(ScreenW / 2) - x * scale;
    CameraY = static_cast<float>(ScreenH / 2) - y * scale;
  }
  if (editing == 1) {
    // The lower bound is applied last, so a track narrower than the screen (ScreenW 800, track 600
    // pixels) gets CameraX 200; tilesize here is still the previous call's.
    CameraX = std::max(std::min(CameraX, 0.0f), static_cast<float>(ScreenW) - static_cast<float>(trackw) * tilesize);
    CameraY = std::max(std::min(CameraY, 0.0f), static_cast<float>(ScreenH) - static_cast<float>(trackh) * tilesize);
  }
  tilesize = mastertilesize * scale;
}

void TTrack::UpdateTrackScale() {
  // Zoom before camera, because race centring multiplies by the new scale.
  UpdateZoom(StepFactor());
  UpdateCamera();
}
