/*
 * Picks the weapon a pad hands a ship, and maps each weapon number to its shot count, display name
 * and spoken name. DrawPickUpWeapon branches on race type: survival uses its own plain draw, while
 * other races call DrawOnce, which biases the draw by position, and draw again until Refused
 * accepts the result. RemoveWeaponPads edits a track's object list.
 */
#include "race/weapon_pickup.h"

#include "race/race.h"
#include "track/track.h"

#include "locale/locale.h"
#include "race/car.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/game_types.h"

namespace {
constexpr int kFirstWeapon = 1;
constexpr int kLastWeapon = 10;
// Positions above this are the last two places of twelve.
constexpr int kTrailingFrom = 10;

// Draws again until the number is neither the ship's last pick-up nor the shield; the ship's
// position plays no part here.
int DrawForSurvival(const TCar& ship) {
  int w = 0;
  do {
    w = RaceRand(kFirstWeapon, kLastWeapon);
  } while (w == ship.lastpickup || w == kWeaponShield);
  return w;
}

int DrawOnce(const TCar& ship) {
  int w = RaceRand(kFirstWeapon, kLastWeapon);
  // The leader's shield gets exactly one redraw, and that redraw may land on the shield again, so
  // the shield is rarer for the leader but still possible.
  if (ship.position == 1 && w == kWeaponShield) w = RaceRand(kFirstWeapon, kLastWeapon);
  // For positions 11 and 12 a second draw can override the first: 1 gives the shield when none is
  // up, 2 gives the turbo, and any other value keeps w.
  if (ship.position > kTrailingFrom) {
    const int r = RaceRand(1, 4);
    if (r == 1 && ship.weaponshieldalpha == 0) w = kWeaponShield;
    if (r == 2) w = kWeaponTurbo;
  }
  return w;
}

// A refused draw sends DrawPickUpWeapon back to DrawOnce; for example, a trailing ship whose last
// pick-up was the turbo and whose second draw forced the turbo is refused and draws again.
bool Refused(const TCar& ship, int w) {
  return (w == kWeaponShield && ship.weaponshieldalpha > 0) || (w == kWeaponTurbo && ship.position == 1) ||
         w == ship.lastpickup;
}
}  // namespace

int DrawPickUpWeapon(const TCar& ship) {
  if (Race().settings.type == kRaceSurvival) return DrawForSurvival(ship);
  int w = 0;
  do {
    w = DrawOnce(ship);
  } while (Refused(ship, w));
  return w;
}

int WeaponUses(int weapon) {
  if (weapon == kWeaponCannon) return 12;
  if (weapon == kWeaponMines) return 3;
  return 1;
}

std::string WeaponPickUpName(int weapon) {
  switch (weapon) {
    case kWeaponPlasma: return TLocale::getText("Plasma");
    case kWeaponPlasma3: return TLocale::getText("Plasma") + " x 3";
    case kWeaponLaser: return TLocale::getText("Laser");
    case kWeaponLaser3: return TLocale::getText("Laser") + " x 3";
    case kWeaponMines: return TLocale::getText("Mines");
    case kWeaponMissile: return TLocale::getText("Missile");
    case kWeaponTurbo: return TLocale::getText("Turbo");
    case kWeaponCannon: return TLocale::getText("Cannon");
    case kWeaponShield: return TLocale::getText("Shield");
    case kWeaponBomb: return TLocale::getText("Bomb");
    default: return "";
  }
}

TSound* WeaponVoice(int weapon) {
  switch (weapon) {
    case kWeaponPlasma:
    case kWeaponPlasma3: return VoicePlasma.get();
    case kWeaponLaser:
    case kWeaponLaser3: return VoiceLaser.get();
    case kWeaponMines: return VoiceMines.get();
    case kWeaponMissile: return VoiceMissile.get();
    case kWeaponTurbo: return VoiceTurbo.get();
    case kWeaponCannon: return VoiceCannon.get();
    case kWeaponShield: return VoiceShield.get();
    case kWeaponBomb: return VoiceBomb.get();
    default: return nullptr;
  }
}

void RemoveWeaponPads(TTrack& track) {
  std::erase_if(track.l_objects, [](const TTileData& object) { return object.id == kWeaponPad; });
}
