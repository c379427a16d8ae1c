// Plasma: a heavy ball with a wide hit radius that trails smoke.
#include "race/car.h"
#include "race/geometry.h"
#include "race/particle.h"
#include "race/weapon.h"
#include "core/game_media.h"

namespace {
constexpr int kHitPlasma = 1;
constexpr float kHitRadius = 32;
constexpr int kEventKill = 10;
constexpr float kSmokeBehind = 16;
}  // namespace

TWeapon_Plasma* TWeapon_Plasma::Create(TCar& ship) {
  auto ball = std::make_unique<TWeapon_Plasma>();
  ball->Launch(ship, ImgPlasma.get(), Tunables().weaponspeed_plasma, SndPlasma.get());
  return AddToList(std::move(ball));
}

// Each outcome that ends the ball returns right after Expire(1), so smoke is only left on steps
// where the ball flies on; walls are checked first, then ships, then mines.
void TWeapon_Plasma::Update() {
  MoveForward();
  if (CheckWalls()) return Expire(1);
  if (TCar* ship = CheckShips(kHitRadius)) {
    CreditHit(ship->Hit(kHitPlasma, 0, 0), *ship, kEventKill);
    return Expire(1);
  }
  if (CheckMines()) return Expire(1);
  // The puff sits kSmokeBehind pixels opposite the heading: a heading of 0 puts it at x minus 16
  // with the same y, drifting at three quarters of the ball's speed.
  TParticle::Smoke(static_cast<int>(x + kSmokeBehind * CosDeg(direction + 180)),
                   static_cast<int>(y + kSmokeBehind * SinDeg(direction + 180)), colour, direction, speed * 0.75f,
                   1.0f);
}
