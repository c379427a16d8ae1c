#include "race/weapon_tunables.h"

#include "core/settings.h"

// In the order the loading screen reads them: pads, then laser, plasma, mine, missile,
// cannon, then the bomb.
TWeaponTunables ReadWeaponTunables() {
  TWeaponTunables t;
  t.padlife_boost = LoadEngineInt("padlife_boost", 0, 10000);
  t.padlife_weapon = LoadEngineInt("padlife_weapon", 0, 10000);
  t.weaponspeed_laser = LoadEngineVariable("weaponspeed_laser", 0, 1000);
  t.weaponspeed_plasma = LoadEngineVariable("weaponspeed_plasma", 0, 1000);
  t.weaponspeed_mine = LoadEngineVariable("weaponspeed_mine", 0, 1000);
  t.weaponspeed_missile = LoadEngineVariable("weaponspeed_missile", 0, 1000);
  t.weaponturn_missile = LoadEngineVariable("weaponturn_missile", 0, 1000);
  t.weaponspeed_cannon = LoadEngineVariable("weaponspeed_cannon", 0, 1000);
  t.weaponspeed_bomb = LoadEngineVariable("weaponspeed_bomb", 0, 1000);
  t.weaponlife_bomb = LoadEngineInt("weaponlife_bomb", 0, 1000);
  t.weaponradius_bomb = LoadEngineVariable("weaponradius_bomb", 0, 1000);
  return t;
}
