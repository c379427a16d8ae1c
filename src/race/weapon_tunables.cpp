#include "race/weapon_tunables.h"

#include <cstdio>

#include "core/settings.h"

namespace {

// Each key with its range and where it goes: a whole number (int field) or not.
struct TWeaponKey {
  const char* key;
  float min, max;
  float TWeaponTunables::*number;
  int TWeaponTunables::*whole;
};

// In the order the loading screen reads them: pads, then laser, plasma, mine, missile,
// cannon, then the bomb.
constexpr TWeaponKey kKeys[] = {
    {"padlife_boost", 0, 10000, nullptr, &TWeaponTunables::padlife_boost},
    {"padlife_weapon", 0, 10000, nullptr, &TWeaponTunables::padlife_weapon},
    {"weaponspeed_laser", 0, 1000, &TWeaponTunables::weaponspeed_laser, nullptr},
    {"weaponspeed_plasma", 0, 1000, &TWeaponTunables::weaponspeed_plasma, nullptr},
    {"weaponspeed_mine", 0, 1000, &TWeaponTunables::weaponspeed_mine, nullptr},
    {"weaponspeed_missile", 0, 1000, &TWeaponTunables::weaponspeed_missile, nullptr},
    {"weaponturn_missile", 0, 1000, &TWeaponTunables::weaponturn_missile, nullptr},
    {"weaponspeed_cannon", 0, 1000, &TWeaponTunables::weaponspeed_cannon, nullptr},
    {"weaponspeed_bomb", 0, 1000, &TWeaponTunables::weaponspeed_bomb, nullptr},
    {"weaponlife_bomb", 0, 1000, nullptr, &TWeaponTunables::weaponlife_bomb},
    {"weaponradius_bomb", 0, 1000, &TWeaponTunables::weaponradius_bomb, nullptr},
};

}  // namespace

TWeaponTunables ReadWeaponTunables() {
  TWeaponTunables t;
  for (const TWeaponKey& key : kKeys) {
    if (key.whole) {
      t.*key.whole = LoadEngineInt(key.key, key.min, key.max);
    } else {
      t.*key.number = LoadEngineVariable(key.key, key.min, key.max);
    }
  }
  return t;
}

std::string WeaponTunablesText(const TWeaponTunables& tune) {
  std::string text;
  char line[96];
  for (const TWeaponKey& key : kKeys) {
    const double value = key.whole ? double(tune.*key.whole) : double(tune.*key.number);
    std::snprintf(line, sizeof line, "%s=%.9g\n", key.key, value);
    text += line;
  }
  return text;
}
