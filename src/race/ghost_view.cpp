#include "race/ghost_view.h"

#include "core/game_state.h"
#include "core/draw_helpers.h"
#include "locale/locale.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/render_driver.h"
#include "race/car.h"
#include "race/race.h"
#include "track/track.h"

namespace {

// A dark shadow a little larger than the ship cuts the ghost out of a bright road; a pale
// rim and a see-through body in a colour no ship's own light has tell it from the ship it
// copies on a dark ground too.
constexpr float kShadowAlpha = 0.6f, kShadowScale = 1.4f;
constexpr float kRimAlpha = 0.7f, kRimScale = 1.15f;
constexpr float kBodyAlpha = 0.45f;
constexpr int kGhostR = 150, kGhostG = 230, kGhostB = 255;
// The label above the ghost: its size, and how far above the ship's middle, in world pixels.
constexpr float kLabelScale = 0.4f;
constexpr float kLabelAbove = 34.0f;

// The ship's picture from the store: a time trial's other ships are out of the race's list.
TImage* ShipPicture(int team) {
  for (const auto& ship : CarStore()) {
    if (ship->id == team) return ship->img.get();
  }
  return nullptr;
}

void DrawCopy(TImage* picture, float px, float py, float scale) {
  SetScale(scale, scale);
  DrawImage(picture, px, py);
}

}  // namespace

std::string GhostLabel(const std::string& driver) {
  const std::string ghost = TLocale::getText("Ghost");
  return driver.empty() ? ghost : ghost + ": " + driver;
}

void DrawGhostShip(const TGhostPoint& at, int team, float tween, const std::string& label) {
  TImage* picture = ShipPicture(team);
  if (!picture || !RaceTrack()) return;
  const float s = RaceTrack()->scale;
  const float px = CameraX * tween + RaceTrack()->prevcamerax * (1 - tween) + at.x * s;
  const float py = CameraY * tween + RaceTrack()->prevcameray * (1 - tween) + at.y * s;
  // Each draw state puts the rotation back to 0: the heading is set after it.
  SetDrawState(0, 0, 0, kShadowAlpha, kBlendAlpha);
  SetRotation(at.direction);
  DrawCopy(picture, px, py, s * kShadowScale);
  SetDrawState(kGhostR, kGhostG, kGhostB, kRimAlpha, kBlendLight);
  SetRotation(at.direction);
  DrawCopy(picture, px, py, s * kRimScale);
  SetDrawState(kGhostR, kGhostG, kGhostB, kBodyAlpha, kBlendAlpha);
  SetRotation(at.direction);
  DrawCopy(picture, px, py, s);
  SetRotation(0);
  if (!label.empty()) {
    // A dark copy a pixel down and right keeps the pale letters readable on a bright road.
    const float ly = py - kLabelAbove * s;
    SetDrawState(0, 0, 0, 1, kBlendAlpha);
    DrawTextAligned(label, px + 1, ly + 1, 1, 2, kLabelScale, 0.8f);
    SetDrawState(kGhostR, kGhostG, kGhostB, 1, kBlendAlpha);
    DrawTextAligned(label, px, ly, 1, 2, kLabelScale, 1);
  }
  SetScale(1, 1);
  SetDrawState(255, 255, 255, 1, kBlendLight);
}
