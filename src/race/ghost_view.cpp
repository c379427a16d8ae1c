#include "race/ghost_view.h"

#include "core/game_state.h"
#include "core/draw_helpers.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/render_driver.h"
#include "race/car.h"
#include "race/race.h"
#include "track/track.h"

namespace {

constexpr float kGhostAlpha = 0.75f;

// The ship's picture from the store: a time trial's other ships are out of the race's list.
TImage* ShipPicture(int team) {
  for (const auto& ship : CarStore()) {
    if (ship->id == team) return ship->img.get();
  }
  return nullptr;
}

}  // namespace

void DrawGhostShip(const TGhostPoint& at, int team, float tween) {
  TImage* picture = ShipPicture(team);
  if (!picture || !RaceTrack()) return;
  const float s = RaceTrack()->scale;
  const float px = CameraX * tween + RaceTrack()->prevcamerax * (1 - tween) + at.x * s;
  const float py = CameraY * tween + RaceTrack()->prevcameray * (1 - tween) + at.y * s;
  // Added light, pale blue: a ghost shows on a dark ground and on a bright road alike.
  SetDrawState(150, 220, 255, kGhostAlpha, kBlendLight);
  SetScale(s, s);
  SetRotation(at.direction);
  DrawImage(picture, px, py);
  SetRotation(0);
  SetDrawState(255, 255, 255, 1, kBlendLight);
}
