// A scripted player: drives the player's ship through the seven controls, as a person at
// the keyboard would, so whole races can be played on the virtual clock and the game
// balanced against the drivers players really are. Not for the computer's own ships.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/game_types.h"

class TCar;
struct TWayPoint;

// The kinds of player a script can stand in for.
enum class TDriverKind {
  // Sits still for five seconds after the start signal, then drives as the novice.
  Standing,
  // Reacts a quarter of a second late, wanders about the line, brakes late into bends,
  // fires whatever it picks up and never pits on purpose.
  Novice,
  // A clean, careful driver on the computer's own line, without weapons.
  Steady,
  // A newcomer still finding the keys: reacts 400 ms late, wanders up to 20 degrees off the
  // line and brakes later than the novice, and fires whatever it picks up.
  Clumsy,
};

// "standing", "novice", "steady", "clumsy"; false for anything else.
bool ParseDriverKind(const std::string& name, TDriverKind& kind);
const char* DriverKindName(TDriverKind kind);

// The seven controls as held during one update.
using TControlStates = std::array<uint8_t, kControlCount>;

class TScriptedDriver : public TControlSource {
 public:
  // The driver's wandering draws on a generator of its own, so the race's own random
  // sequence is the same whatever the driver does.
  TScriptedDriver(TDriverKind kind, uint64_t seed);

  // Once per update, before the ships move: looks at the player's ship as it stands and
  // decides; what it decided reaches the controls after the driver's reaction time.
  void Think();
  // Player 1's controls: the script sits in player 1's seat.
  int Down(int control, int player) const override;
  // Online the script drives whichever person this machine is (player 1 elsewhere).
  void SitAt(int player) { player_ = player; }
  // The controls it holds now as one byte, a bit each.
  uint8_t HeldStates() const;

  TDriverKind Kind() const { return kind_; }
  // The player's damage when the driver first took the controls (the end of the standing
  // start's wait); -1 before then.
  float DamageWhenFirstDriving() const { return firstDamage_; }

 private:
  TControlStates Decide(const TCar& ship);
  void TrackTarget(const TCar& ship);
  static void Steer(float angle, float deadBand, TControlStates& out);
  void Tap(float angle, TControlStates& out);
  void Throttle(const TCar& ship, TControlStates& out) const;
  bool Recovering(const TCar& ship, TControlStates& out);
  bool Waiting() const;
  int ReactionUpdates() const;

  TDriverKind kind_;
  int player_ = 1;
  std::mt19937_64 random_;
  TControlStates held_{};
  // Decisions waiting out the reaction time, oldest first.
  std::vector<TControlStates> pending_;
  const TWayPoint* target_ = nullptr;
  int line_ = -1;
  // The novice's (and the clumsy driver's) drift off the line, in degrees, wandering a
  // little every update.
  float wander_ = 0;
  // Where the clumsy driver is in its cycle of taps.
  int tapPhase_ = 0;
  // Backing away from a wall: the game time until which the driver reverses.
  int reverseUntil_ = 0;
  int stuckSince_ = 0;
  float firstDamage_ = -1;
};
