/*
 * Forwards achievement events to the shell's hook when one is set, counting a ship's events only
 * for player 1.
 */
#include "race/race_hooks.h"

#include "race/car.h"
#include "race/race.h"


void CheckAchievement(int event) {
  if (Race().hooks.checkAchievement) Race().hooks.checkAchievement(event);
}

void CheckAchievementOf(const TCar* ship, int event) {
  if (ship && ship->IsFirstPlayer()) CheckAchievement(event);
}
