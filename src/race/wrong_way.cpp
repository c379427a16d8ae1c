#include "race/wrong_way.h"

#include <cmath>
#include <string>

#include "core/game_state.h"
#include "core/game_types.h"
#include "locale/locale.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_tunables.h"
#include "race/race_views.h"
#include "race/screen_message.h"
#include "race/seats.h"
#include "track/track.h"

namespace {

// "At speed": this share of the standard top speed.
constexpr float kSpeedShare = 0.3f;
// Moving more than 120 degrees away from the track's way.
constexpr float kWrongCosine = -0.5f;
// Each showing of the warning; shown again while the ship still goes the wrong way.
constexpr int kShownMs = 1500;
constexpr float kScale = 1.2f;

// The way the track runs at the ship: along its first racing line from the nearest point to
// the next, else towards the middle of its next checkpoint line. False when there is none.
bool TrackWay(const TCar& ship, float& dx, float& dy) {
  const TTrack* track = RaceTrack();
  const TWayPointList& line = track->l_waypoints[0];
  if (line.size() >= 2) {
    // Looked up afresh, not through the ship's cache of it: what the drivers read during a step
    // must not depend on whether a frame was drawn.
    const TWayPoint* nearest = TTrack::GetNearestWaypoint(ship.x, ship.y, line, 0);
    if (nearest) {
      const size_t at = static_cast<size_t>(nearest - line.data());
      const TWayPoint& next = line[(at + 1) % line.size()];
      dx = float(next.x - nearest->x);
      dy = float(next.y - nearest->y);
      return dx != 0 || dy != 0;
    }
  }
  const int count = static_cast<int>(track->l_waylines.size());
  if (count == 0) return false;
  const int wanted = ship.lastwayline >= count ? 1 : ship.lastwayline + 1;
  for (const TWayLine& way : track->l_waylines) {
    if (way.id != wanted) continue;
    dx = float(way.x1 + way.x2) / 2 - ship.x;
    dy = float(way.y1 + way.y2) / 2 - ship.y;
    return dx != 0 || dy != 0;
  }
  return false;
}

bool DrivenByItsPerson(const TSeat& seat) { return seat.hands == TSeatHands::Own || seat.hands == TSeatHands::Script; }

std::string WarningText() { return TLocale::getText("CMESSAGE_WRONGWAY"); }

bool WarningShown(int player) {
  const int seat = ViewOfPlayer(player) ? player : 0;
  const std::string text = WarningText();
  for (const TScreenMessage& message : TScreenMessage::list()) {
    if (message.seat == seat && message.message == text) return true;
  }
  return false;
}

void ShowWarning(int player) {
  if (WarningShown(player)) return;
  const TRaceView* view = ViewOfPlayer(player);
  const int h = view ? view->h : ScreenH;
  // A little above the ship, which the camera keeps in the middle of the view, and below where
  // the countdown stood, so that it never waits behind "GO!".
  TScreenMessage::CreateFor(player, h / 2 + h / 8, WarningText(), kShownMs, kScale);
}

void UpdateSeat(TSeat& seat) {
  const TCar* ship = SeatShip(seat);
  const bool wrong = ship && DrivenByItsPerson(seat) && !ship->RaceIsOver() && MovingWrongWay(*ship);
  if (!wrong) {
    if (seat.hud.wrongWaySince != 0) TScreenMessage::WithdrawFor(seat.player, WarningText());
    seat.hud.wrongWaySince = 0;
    return;
  }
  if (seat.hud.wrongWaySince == 0) seat.hud.wrongWaySince = GameTime;
  if (GameTime - seat.hud.wrongWaySince >= kWrongWayMs) ShowWarning(seat.player);
}

}  // namespace

bool MovingWrongWay(const TCar& ship) {
  if (!RaceTrack() || ship.damage >= 100) return false;
  if (std::fabs(ship.speed) < RaceTune.topspeed_standard * kSpeedShare) return false;
  const float mx = ship.x - ship.oldx, my = ship.y - ship.oldy;
  const float moved = std::hypot(mx, my);
  float dx = 0, dy = 0;
  if (moved <= 0 || !TrackWay(ship, dx, dy)) return false;
  return (mx * dx + my * dy) / (moved * std::hypot(dx, dy)) < kWrongCosine;
}

void UpdateWrongWayWarnings() {
  const TTrack* track = RaceTrack();
  if (!track || track->mode != kModeRacing || track->racestatus != 1 || !Race().seen()) return;
  for (TSeat& seat : Race().seats) UpdateSeat(seat);
}
