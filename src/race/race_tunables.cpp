/*
 * Reads the race tunables from Engine.ini through one table of keys, each with its range and the
 * member it fills, so reading and printing walk the same keys in the same order. ReadRaceTunables
 * fills a fresh TRaceTunables key by key, LoadRaceTunables stores that in the global RaceTune, and
 * RaceTunablesText prints the table's members back as key=value lines.
 */
#include "race/race_tunables.h"

#include <cstdio>

#include "core/settings.h"

// The copy the race reads; it holds the struct's defaults until LoadRaceTunables runs.
TRaceTunables RaceTune;

namespace {

// Each key with its range (a missing key gives the range's minimum) and where it goes.
struct TTunableKey {
  const char* key;
  float min, max;
  // A pointer to a float member, so one loop can read or print any tunable: t.*key.field is that
  // member of t.
  float TRaceTunables::*field;
};

constexpr TTunableKey kKeys[] = {
    {"shield_standard", 0, 10, &TRaceTunables::shield_standard},
    {"handling_standard", 0, 10, &TRaceTunables::handling_standard},
    {"accel_standard", 0, 1, &TRaceTunables::accel_standard},
    {"topspeed_standard", 5, 15, &TRaceTunables::topspeed_standard},
    {"drift", 0, 1, &TRaceTunables::drift},
    {"fric_tarmac", 0, 1, &TRaceTunables::fric_tarmac},
    {"fric_gravel", 0, 1, &TRaceTunables::fric_gravel},
    {"fric_pitlane", 0, 1, &TRaceTunables::fric_pitlane},
    {"damage_cars", 0.1f, 10, &TRaceTunables::damage_cars},
    {"damage_wall", 0.1f, 10, &TRaceTunables::damage_wall},
    {"damage_track", 0.1f, 10, &TRaceTunables::damage_track},
    {"comspeed_easy", 500, 10000, &TRaceTunables::comspeed_easy},
    {"comspeed_normal", 500, 10000, &TRaceTunables::comspeed_normal},
    {"comspeed_hard", 500, 10000, &TRaceTunables::comspeed_hard},
    {"weapondamage_laser", 0, 1000, &TRaceTunables::weapondamage_laser},
    {"weapondamage_plasma", 0, 1000, &TRaceTunables::weapondamage_plasma},
    {"weapondamage_mine", 0, 1000, &TRaceTunables::weapondamage_mine},
    {"weapondamage_missile", 0, 1000, &TRaceTunables::weapondamage_missile},
    {"weapondamage_cannon", 0, 1000, &TRaceTunables::weapondamage_cannon},
    {"weapondamage_bomb", 0, 1000, &TRaceTunables::weapondamage_bomb},
    {"collisioncheckdist_front", 0, 100, &TRaceTunables::collisioncheckdist_front},
    {"collisionangle_front", 0, 360, &TRaceTunables::collisionangle_front},
    {"collisionsize_front", 0, 100, &TRaceTunables::collisionsize_front},
    {"collisioncheckdist_side", 0, 100, &TRaceTunables::collisioncheckdist_side},
    {"collisionangle_side", 0, 360, &TRaceTunables::collisionangle_side},
    {"collisionsize_side", 0, 100, &TRaceTunables::collisionsize_side},
    {"suddendeath_after", 30000, 3600000, &TRaceTunables::suddendeath_after},
    {"suddendeath_wear", 0.1f, 10, &TRaceTunables::suddendeath_wear},
};

}  // namespace

TRaceTunables ReadRaceTunables() {
  TRaceTunables t;
  for (const TTunableKey& key : kKeys) t.*key.field = LoadEngineVariable(key.key, key.min, key.max);
  // The one int setting, read outside the table of floats, so RaceTunablesText never prints it;
  // its range of 0 to 1 makes it a switch.
  t.showcollcircles = LoadEngineInt("showcollcircles", 0, 1);
  return t;
}

void LoadRaceTunables() { RaceTune = ReadRaceTunables(); }

std::string RaceTunablesText(const TRaceTunables& tune) {
  std::string text;
  // The longest key, collisioncheckdist_front, has 24 characters; with the equals sign, a %.9g
  // value and the newline, a line stays well under 96.
  char line[96];
  for (const TTunableKey& key : kKeys) {
    // Nine significant digits give every float back exactly.
    std::snprintf(line, sizeof line, "%s=%.9g\n", key.key, double(tune.*key.field));
    text += line;
  }
  return text;
}
