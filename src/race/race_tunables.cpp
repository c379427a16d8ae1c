#include "race/race_tunables.h"

#include <string>

#include "core/settings.h"

TRaceTunables RaceTune;

void LoadRaceTunables() {
  TRaceTunables& t = RaceTune;
  t.shield_standard = LoadEngineVariable("shield_standard", 0, 10);
  t.handling_standard = LoadEngineVariable("handling_standard", 0, 10);
  t.accel_standard = LoadEngineVariable("accel_standard", 0, 1);
  t.topspeed_standard = LoadEngineVariable("topspeed_standard", 5, 15);
  t.drift = LoadEngineVariable("drift", 0, 1);
  t.fric_tarmac = LoadEngineVariable("fric_tarmac", 0, 1);
  t.fric_gravel = LoadEngineVariable("fric_gravel", 0, 1);
  t.fric_pitlane = LoadEngineVariable("fric_pitlane", 0, 1);
  t.damage_cars = LoadEngineVariable("damage_cars", 0.1f, 10);
  t.damage_wall = LoadEngineVariable("damage_wall", 0.1f, 10);
  t.damage_track = LoadEngineVariable("damage_track", 0.1f, 10);
  t.comspeed_easy = LoadEngineVariable("comspeed_easy", 500, 10000);
  t.comspeed_normal = LoadEngineVariable("comspeed_normal", 500, 10000);
  t.comspeed_hard = LoadEngineVariable("comspeed_hard", 500, 10000);
  t.weapondamage_laser = LoadEngineVariable("weapondamage_laser", 0, 1000);
  t.weapondamage_plasma = LoadEngineVariable("weapondamage_plasma", 0, 1000);
  t.weapondamage_mine = LoadEngineVariable("weapondamage_mine", 0, 1000);
  t.weapondamage_missile = LoadEngineVariable("weapondamage_missile", 0, 1000);
  t.weapondamage_cannon = LoadEngineVariable("weapondamage_cannon", 0, 1000);
  t.weapondamage_bomb = LoadEngineVariable("weapondamage_bomb", 0, 1000);
  t.showcollcircles = LoadEngineInt("showcollcircles", 0, 1);
  t.collisioncheckdist_front = LoadEngineVariable("collisioncheckdist_front", 0, 100);
  t.collisionangle_front = LoadEngineVariable("collisionangle_front", 0, 360);
  t.collisionsize_front = LoadEngineVariable("collisionsize_front", 0, 100);
  t.collisioncheckdist_side = LoadEngineVariable("collisioncheckdist_side", 0, 100);
  t.collisionangle_side = LoadEngineVariable("collisionangle_side", 0, 360);
  t.collisionsize_side = LoadEngineVariable("collisionsize_side", 0, 100);
}
