#include "race/race_hooks.h"

#include "race/car.h"

TRaceHooks RaceHooks;

void CheckAchievement(int event) {
  if (RaceHooks.checkAchievement) RaceHooks.checkAchievement(event);
}

void CheckAchievementOf(const TCar* ship, int event) {
  if (ship && ship->IsFirstPlayer()) CheckAchievement(event);
}
