// The scripted players. Each looks at the player's ship once an update, as a person looks
// at the screen, and holds the controls a person would; the novice's hands lag its eyes by
// a quarter of a second.
#include "race/scripted_driver.h"

#include <algorithm>
#include <cmath>

#include "race/car.h"
#include "race/geometry.h"
#include "core/game_state.h"
#include "race/race.h"
#include "track/track.h"

namespace {

// What the standing start waits after the start signal before touching anything.
constexpr int kStandingWaitMs = 5000;
constexpr int kNoviceReactionMs = 250;
constexpr int kSteadyReactionMs = 120;
constexpr int kClumsyReactionMs = 400;
// How far off the line each wandering driver strays, in degrees.
constexpr float kNoviceWander = 12;
constexpr float kClumsyWander = 20;
// The clumsy driver's taps: over a cycle of this many updates it holds a side for a share of
// them, all of them this far off or more.
constexpr int kTapCycle = 6;
constexpr float kTapFullAngle = 90;
// A point of the line counts as reached this close, as for the computer's ships.
constexpr float kReachDistance = 150;
// Further than this from its target the driver has lost the line and looks again.
constexpr float kLostDistance = 700;
// Pushing on the throttle this slowly for this long means a wall or a ship is in the way.
constexpr float kStuckSpeed = 0.6f;
constexpr int kStuckMs = 1000;
constexpr int kReverseMs = 700;

float DistanceTo(const TCar& ship, const TWayPoint& point) {
  return Distance(ship.x, ship.y, static_cast<float>(point.x), static_cast<float>(point.y));
}

float AngleToPoint(const TCar& ship, const TWayPoint& point) {
  return AngleDiff(ship.direction, AngleTo(ship.x, ship.y, static_cast<float>(point.x), static_cast<float>(point.y)), 0);
}

const TWayPointList* LineOf(const TCar& ship) {
  if (!RaceTrack() || ship.myracingline < 0 || ship.myracingline >= kRacingLines) return nullptr;
  const TWayPointList& line = RaceTrack()->l_waypoints[static_cast<size_t>(ship.myracingline)];
  return line.empty() ? nullptr : &line;
}

}  // namespace

bool ParseDriverKind(const std::string& name, TDriverKind& kind) {
  if (name == "standing") {
    kind = TDriverKind::Standing;
  } else if (name == "novice") {
    kind = TDriverKind::Novice;
  } else if (name == "steady") {
    kind = TDriverKind::Steady;
  } else if (name == "clumsy") {
    kind = TDriverKind::Clumsy;
  } else {
    return false;
  }
  return true;
}

const char* DriverKindName(TDriverKind kind) {
  switch (kind) {
    case TDriverKind::Standing:
      return "standing";
    case TDriverKind::Novice:
      return "novice";
    case TDriverKind::Steady:
      return "steady";
    case TDriverKind::Clumsy:
      return "clumsy";
  }
  return "";
}

TScriptedDriver::TScriptedDriver(TDriverKind kind, uint64_t seed) : kind_(kind), random_(seed) {
  pending_.reserve(64);
}

int TScriptedDriver::ReactionUpdates() const {
  const int ms = kind_ == TDriverKind::Steady   ? kSteadyReactionMs
                 : kind_ == TDriverKind::Clumsy ? kClumsyReactionMs
                                                : kNoviceReactionMs;
  return std::max(0, ms / std::max(1, UpdateInterval));
}

bool TScriptedDriver::Waiting() const {
  return kind_ == TDriverKind::Standing && GameTime < RaceTrack()->racestarttime + kStandingWaitMs;
}

void TScriptedDriver::Think() {
  const TCar* ship = TCar::SelectPlayerCar(player_);
  TControlStates now{};
  if (ship && RaceTrack() && RaceTrack()->racestatus == 1 && !ship->RaceIsOver() && !Waiting()) {
    if (firstDamage_ < 0) firstDamage_ = ship->damage;
    now = Decide(*ship);
  }
  pending_.push_back(now);
  if (static_cast<int>(pending_.size()) > ReactionUpdates()) {
    held_ = pending_.front();
    pending_.erase(pending_.begin());
  }
}

uint8_t TScriptedDriver::HeldStates() const {
  uint8_t states = 0;
  for (int control = 0; control < kControlCount; ++control) {
    if (held_[static_cast<size_t>(control)]) states |= static_cast<uint8_t>(1u << control);
  }
  return states;
}

int TScriptedDriver::Down(int control, int /*player*/) const {
  return control >= 0 && control < kControlCount ? held_[static_cast<size_t>(control)] : 0;
}

TControlStates TScriptedDriver::Decide(const TCar& ship) {
  TControlStates out{};
  TrackTarget(ship);
  if (!target_) {
    out[kControlAccelerate] = 1;
    return out;
  }
  if (Recovering(ship, out)) return out;
  if (kind_ == TDriverKind::Steady) {
    const float t = static_cast<float>(ship.handling - ship.speed * 0.11);
    Steer(AngleToPoint(ship, *target_), 2 * t, out);
  } else {
    const bool clumsy = kind_ == TDriverKind::Clumsy;
    const float most = clumsy ? kClumsyWander : kNoviceWander;
    // The wander's spread grows with how far it may go.
    std::normal_distribution<float> step(0.0f, 0.9f * most / kNoviceWander);
    wander_ = std::clamp(wander_ * 0.985f + step(random_), -most, most);
    const float aim = AngleToPoint(ship, *target_) + wander_;
    if (clumsy) {
      Tap(aim, out);
    } else {
      Steer(aim, 4.0f, out);
    }
    // Whatever is picked up goes straight out again.
    out[kControlShoot] = ship.weapon != 0 ? 1 : 0;
  }
  Throttle(ship, out);
  return out;
}

// The point of the ship's racing line it heads for: taken on as the computer's ships take
// theirs, and looked for again after a new line at the lap or when the ship is far off.
void TScriptedDriver::TrackTarget(const TCar& ship) {
  const TWayPointList* line = LineOf(ship);
  if (!line) {
    target_ = nullptr;
    return;
  }
  if (ship.myracingline != line_ || !target_ || DistanceTo(ship, *target_) > kLostDistance) {
    line_ = ship.myracingline;
    const float ix = static_cast<float>(static_cast<int>(ship.x)), iy = static_cast<float>(static_cast<int>(ship.y));
    target_ = TTrack::GetNearestWaypoint(ix, iy, *line, 0);
    if (target_ && std::fabs(AngleToPoint(ship, *target_)) > 90) target_ = TTrack::GetWayPoint(target_->id + 1, *line);
  }
  while (target_ && DistanceTo(ship, *target_) < kReachDistance) {
    const TWayPoint* next = TTrack::GetWayPoint(target_->id + 1, *line);
    if (next == target_) break;
    target_ = next;
    if (DistanceTo(ship, *target_) >= kReachDistance) break;
  }
}

// A slow pair of hands cannot hold a key until the nose is round: it taps, longer the further
// off it looks, so that its lag makes it late rather than swinging from side to side.
void TScriptedDriver::Tap(float angle, TControlStates& out) {
  tapPhase_ = (tapPhase_ + 1) % kTapCycle;
  const float share = std::min(1.0f, std::fabs(angle) / kTapFullAngle);
  if (static_cast<float>(tapPhase_) >= share * kTapCycle) return;
  Steer(angle, 0.0f, out);
}

void TScriptedDriver::Steer(float angle, float deadBand, TControlStates& out) {
  if (angle < -deadBand) out[kControlLeft] = 1;
  if (angle > deadBand) out[kControlRight] = 1;
}

void TScriptedDriver::Throttle(const TCar& ship, TControlStates& out) const {
  out[kControlAccelerate] = 1;
  if (ship.speed <= 1) return;
  const float top = static_cast<float>(ship.topspeed);
  const float ahead = std::fabs(AngleToPoint(ship, *target_));
  if (kind_ == TDriverKind::Steady) {
    // The computer's own caution: coast when off the line, and lift or brake for a bend
    // beyond the next point.
    if (ahead > 35) out[kControlAccelerate] = 0;
    const TWayPoint* after = TTrack::GetWayPoint(target_->id + 1, *LineOf(ship));
    if (!after) return;
    const float bend = std::fabs(AngleToPoint(ship, *after));
    if (bend > 40 && ship.speed > top * 0.5f) out[kControlAccelerate] = 0;
    if (bend > 50 && ship.speed > top * 0.6f) {
      out[kControlAccelerate] = 0;
      out[kControlBrake] = 1;
    }
    return;
  }
  // The novice sees only the bend it is already in; the clumsy driver notices it later still.
  const bool late = kind_ == TDriverKind::Clumsy;
  if (ahead > (late ? 50 : 35) && ship.speed > top * 0.5f) out[kControlAccelerate] = 0;
  if (ahead > (late ? 75 : 60) && ship.speed > top * (late ? 0.7f : 0.6f)) out[kControlBrake] = 1;
}

// Held against a wall or a ship, a player backs off and turns towards the line.
bool TScriptedDriver::Recovering(const TCar& ship, TControlStates& out) {
  if (GameTime < reverseUntil_) {
    out[kControlBrake] = 1;
    // Backing up, the nose still turns the way the controls turn it.
    Steer(AngleToPoint(ship, *target_), 4.0f, out);
    return true;
  }
  if (std::fabs(ship.speed) >= kStuckSpeed || ship.gassing != 1) {
    stuckSince_ = 0;
    return false;
  }
  if (stuckSince_ == 0) stuckSince_ = GameTime;
  if (GameTime - stuckSince_ < kStuckMs) return false;
  stuckSince_ = 0;
  reverseUntil_ = GameTime + kReverseMs;
  return false;
}
