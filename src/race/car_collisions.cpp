// Ships against the track's bounds, its walls and each other; weapon hits and damage.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/audio_driver.h"
#include "race/car.h"
#include "race/geometry.h"
#include "race/particle.h"
#include "race/race.h"
#include "race/race_hooks.h"
#include "race/race_tunables.h"
#include "race/weapon.h"
#include "core/announcements.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/log.h"
#include "track/track.h"
#include "core/game_types.h"

namespace {

// Centre distance in pixels below which two ships touch.
constexpr float kShipContactDistance = 27;
// A computer ship that hits a wall again within this long of its last hit is sent back along its
// route.
constexpr int kWallRecoveryMs = 3000;
// Wall touches closer together than this are one contact.
constexpr int kWallContactMs = 250;

// A missing sound plays nothing; the volume goes to whichever channel PlaySound returns.
void PlayAt(TSound* sound, TChannel* channel, float volume) {
  if (!sound) return;
  if (TChannel* used = PlaySound(sound, channel)) used->SetVolume(volume);
}

// The weapon a hit came from, by its number, for the log's destruction line.
const char* WeaponName(int weaponNumber) {
  switch (weaponNumber) {
    case 1:
    case 2:
      return "plasma";
    case 3:
    case 4:
      return "laser";
    case 5:
      return "mine";
    case 6:
      return "missile";
    case 8:
      return "cannon";
    case 10:
      return "bomb";
    default:
      return "weapon";
  }
}

}  // namespace

// Out-of-world moves are undone one axis at a time. x below -32 or beyond the world width (tiles
// times tile size) returns to oldx. Finished or wrecked ships skip the walls, and pitting or
// wrecked ones skip ship contact.
void TCar::CheckCollisions() {
  const float worldW = static_cast<float>(RaceTrack()->trackw) * RaceTrack()->mastertilesize;
  const float worldH = static_cast<float>(RaceTrack()->trackh) * RaceTrack()->mastertilesize;
  if (x < -32) x = oldx;
  if (y < -32) y = oldy;
  if (x > worldW) x = oldx;
  if (y > worldH) y = oldy;
  if (!RaceIsOver()) CheckWalls();
  if (!pitting && damage < 100) CheckShips();
}

// A wall is a run of consecutive wall points. A point whose id is 0 or less starts a new run, so
// no segment joins it to the point before. The first wall hit this update ends the check.
void TCar::CheckWalls() {
  const TWayPoint* previous = nullptr;
  for (const TWayPoint& wall : RaceTrack()->l_wallpoints) {
    if (previous && wall.id > 0 &&
        SegmentBoxesMeet(oldx, oldy, x, y, static_cast<float>(wall.x), static_cast<float>(wall.y),
                         static_cast<float>(previous->x), static_cast<float>(previous->y))) {
      const TInterceptPoint hit =
          TInterceptPoint::Intersect(oldx, oldy, x, y, static_cast<float>(wall.x), static_cast<float>(wall.y),
                                     static_cast<float>(previous->x), static_cast<float>(previous->y));
      if (hit.intercept) {
        // The ship returns to where it was and leaves with speed 6 along a direction taken from
        // the wall's angle and its travel. speed, drift and kers are zeroed, so the push-off comes
        // from xvel and yvel alone.
        const float travel = AngleTo(oldx, oldy, x, y);
        x = oldx;
        y = oldy;
        const float w = AngleTo(static_cast<float>(wall.x), static_cast<float>(wall.y),
                                static_cast<float>(previous->x), static_cast<float>(previous->y));
        const float bounce = w + AngleDiff(travel, w, 0);
        xvel = CosDeg(bounce) * 6;
        yvel = SinDeg(bounce) * 6;
        // The knock of a wall is felt once per contact: a ship held against it (pushed by
        // another, or driving into it) pays only for its speed at each further touch.
        const bool newContact = GameTime > lastwallcollision + kWallContactMs;
        // With damage_wall 0.1 and speed 8, a new contact adds 1 + 0.8 = 1.8 before the shield
        // divides it.
        AddDamage((newContact ? 1.0f : 0.0f) + std::fabs(speed * RaceTune.damage_wall), 0, "wall");
        TParticle::Collision(static_cast<int>(hit.x), static_cast<int>(hit.y), direction + 180, speed, colour);
        PlayAt(SndCrashWall.get(), chn_MyFX, GetVolume());
        // This is checked before lastwallcollision is updated, so it compares against the previous
        // hit. On the racing line the target goes back three waypoints and the id wraps: id 2 of
        // 50 points gives 2 - 3 + 50 = 49. In the pit lane the id stops at 1.
        if (DrivenByComputer() && GameTime < lastwallcollision + kWallRecoveryMs && nextwp) {
          if (!pitting) {
            const TWayPointList& line = RaceTrack()->l_waypoints[myracingline];
            int n = nextwp->id - 3;
            if (n < 1) n += static_cast<int>(line.size());
            nextwp = TTrack::GetWayPoint(n, line);
          } else {
            nextwp = TTrack::GetWayPoint(std::max(1, nextwp->id - 3), RaceTrack()->l_pitwaypoints);
          }
        }
        lastwallcollision = GameTime;
        speed = 0;
        drift = 0;
        kers = 0;
        return;
      }
    }
    previous = &wall;
  }
}

// Both points use this ship's backward offset, so their distance equals the distance between the
// centres. Each touching pair is met from both ships' calls in one update, so pushes and damage
// apply from each side.
void TCar::CheckShips() {
  const float backX = CosDeg(direction + 180) * 10, backY = SinDeg(direction + 180) * 10;
  for (TCar* other : list()) {
    if (other == this || other->pitting || other->damage >= 100) continue;
    const float ax = x + backX, ay = y + backY;
    const float bx = other->x + backX, by = other->y + backY;
    if (Distance(ax, ay, bx, by) >= kShipContactDistance) continue;
    const float a = AngleTo(ax, ay, bx, by);
    // A weapon-shielded ship is not pushed by an unshielded one. Otherwise each ship is pushed
    // away by a quarter of the other's speed.
    if (!(weaponshieldalpha > 0 && other->weaponshieldalpha == 0)) {
      xvel += CosDeg(a + 180) * other->speed * 0.25f;
      yvel += SinDeg(a + 180) * other->speed * 0.25f;
    }
    if (!(other->weaponshieldalpha > 0 && weaponshieldalpha == 0)) {
      other->xvel += CosDeg(a) * speed * 0.25f;
      other->yvel += SinDeg(a) * speed * 0.25f;
    }
    if (!RaceIsOver() && !other->RaceIsOver()) {
      // Both ships take the same amount: speeds 6 and 4 with damage_cars 1 give 1 each, before
      // shields.
      const float amount = (std::fabs(speed) + std::fabs(other->speed)) * 0.1f * RaceTune.damage_cars;
      AddDamage(amount, 0, "ship");
      other->AddDamage(amount, 0, "ship");
    }
    PlayAt(SndCrashShip.get(), chn_MyFX, GetVolume());
    TParticle::Collision(static_cast<int>(ax), static_cast<int>(ay), direction, speed, colour);
    TParticle::Collision(static_cast<int>(bx), static_cast<int>(by), other->direction, other->speed, other->colour);
  }
}

// Base damage comes from the weapon number, and weapon 2 does ten times plasma damage to computer
// ships. Sound and sparks come even when the weapon shield blocks the hit, which returns 0 with no
// slowdown or push. Weapon 10 plays no explosion here. The return is 1 when the ship stands at 100
// damage afterwards.
int TCar::Hit(int weaponNumber, float pushx, float pushy) {
  const TRaceTunables& t = RaceTune;
  float d = 0;
  switch (weaponNumber) {
    case 1:
      d = t.weapondamage_plasma;
      break;
    case 2:
      d = IsHuman() ? t.weapondamage_plasma : t.weapondamage_plasma * 10;
      break;
    case 3:
    case 4:
      d = t.weapondamage_laser;
      break;
    case 5:
      d = t.weapondamage_mine;
      break;
    case 6:
      d = t.weapondamage_missile;
      break;
    case 8:
      d = t.weapondamage_cannon;
      break;
    case 10:
      d = t.weapondamage_bomb;
      break;
    default:
      d = 0;
  }
  if (damage >= 100) damage = 100;
  if (weaponNumber != 10) PlayAt(d < 20 ? SndExplosionSmall.get() : SndExplosionMedium.get(), Channel2, GetVolume());
  TParticle::Collision(static_cast<int>(x), static_cast<int>(y), direction, speed, colour);
  if (weaponshieldalpha > 0) {
    if (weaponNumber == 6) CheckAchievementOf(this, 14);
    return 0;
  }
  switch (weaponNumber) {
    case 1:
    case 2:
    case 3:
    case 4:
      speed *= 0.7f;
      break;
    case 5:
      speed *= 0.2f;
      break;
    case 6:
      speed *= 0.6f;
      break;
    case 8:
      speed *= 0.9f;
      break;
    case 10:
      speed *= 0.4f;
      break;
    default:
      break;
  }
  xvel += pushx;
  yvel += pushy;
  AddDamage(d, 0, WeaponName(weaponNumber));
  randomoffspell = GameTime;
  return damage >= 100 ? 1 : 0;
}

// Indirect damage (direct 0) is divided by shield, e.g. 10 points with shield 4 give 2.5. It is
// dropped under a weapon shield or in eliminator races; direct damage skips both steps.
// damagetaken is set for any positive amount, even one dropped later. Reaching 100 records the
// time and cause, spawns the explosion and bomb, and stops the ship.
void TCar::AddDamage(float amount, int direct, const char* cause) {
  if (amount > 0) damagetaken = 1;
  const float old = damage;
  if (direct == 0) {
    // A ship table with a zero shield stat must not make the damage infinite.
    amount = shield > 0 ? static_cast<float>(amount / shield) : amount;
    if (weaponshieldalpha > 0 || Race().settings.type == kRaceEliminator) return;
  }
  shieldalpha = 1;
  if (!RaceIsOver()) {
    damage += amount;
    // The ledger notes only the part below 100: old damage 95 and amount 10 note 5.
    NoteDamage(std::min(amount, 100.0f - old), cause);
  }
  damage = std::min(damage, 100.0f);
  ShakeForKnock(damage - old, damage == 100 && old < 100, cause);
  if (old < 100 && damage == 100) {
    dietime = GameTime;
    destroyedby = cause ? cause : (direct ? "elimination" : "damage");
    Log(std::string("Destroyed: ") + name + " by " + destroyedby);
    TParticle::Explosion(static_cast<int>(x), static_cast<int>(y), colour, 2, 1.5f);
    TWeapon_Bomb::Create(*this);
    speed = xvel = yvel = 0;
    Announce(VoiceEliminated.get());
    return;
  }
  // The warning fires once, on the update that crosses kDamageWarning; a destroying hit returns
  // before reaching it.
  if (IsHuman() && old < kDamageWarning && damage >= kDamageWarning) Announce(VoiceDamageCritical.get());
}

// Walls and weapons are felt, scaled by the damage they did; rough ground and other ships
// are not, or the pad would hum all race long.
void TCar::ShakeForKnock(float taken, bool destroyed, const char* cause) const {
  // Strength grows from 0.3 by 1/15 per damage point, capped at 1, and the shake lasts 180 ms plus
  // 10 per point. So 6 points give 0.7 for 240 ms.
  if (!Race().hooks.shake || !SeatedHere() || taken <= 0) return;
  const std::string_view what = cause ? cause : "";
  if (destroyed) {
    Race().hooks.shake(controller, 1.0f, 600);
  } else if (what != "terrain" && what != "ship" && what != "elimination") {
    Race().hooks.shake(controller, std::clamp(0.3f + taken / 15.0f, 0.3f, 1.0f), 180 + static_cast<int>(taken * 10));
  }
}

// Nothing is noted for a null cause or nothing taken. Causes other than wall, ship, terrain and
// elimination count as weapon.
void TCar::NoteDamage(float amount, const char* cause) {
  if (!cause || amount <= 0) return;
  const std::string_view what = cause;
  if (what == "wall") {
    damageledger.wall += amount;
  } else if (what == "ship") {
    damageledger.ship += amount;
  } else if (what == "terrain") {
    damageledger.terrain += amount;
  } else if (what != "elimination") {
    damageledger.weapon += amount;
  }
}

void TCar::AddKill() {
  // From the second kill on, every kill checks achievement 15.
  kills += 1;
  if (kills > 1) CheckAchievementOf(this, 15);
}
