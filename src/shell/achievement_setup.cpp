/*
 * Chooses the store-backed achievement storage when the store is enabled, sets the achievements
 * up, then routes the race's achievement event and update hooks into TAchievement.
 */
#include "shell/achievement_setup.h"

#include "progress/achievement.h"
#include "race/race.h"
#include "race/race_hooks.h"
#include "shell/store_bridge.h"

void SetUpAchievements() {
  if (StoreEnabled) TAchievement::store = {StoreGetAchievement, StoreSetAchievement};
  TAchievement::SetUp();
  Race().hooks.checkAchievement = [](int event) { TAchievement::CheckAchievement(event); };
  Race().hooks.updateAchievements = [] {
    TAchievement::UpdateDatabase();
    TAchievement::ShowClearedNotices();
  };
}
