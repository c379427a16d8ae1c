/*
 * Fills the achievements table from the achievement list. A first pass adds each name and
 * description, and a second sets each row's icon to the earned image or the locked icon.
 */
#include "frontend/achievements_screen.h"

#include "core/log.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/table.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "progress/achievement.h"

namespace {

void FillRows(kui_TTable& table) {
  for (const auto& achievement : TAchievement::list()) {
    table.AddItem({"", TLocale::getText(achievement->name), TLocale::getText(achievement->desc)});
  }
  // Rows and achievements share an index because both loops walk the same list.
  int row = 0;
  for (const auto& achievement : TAchievement::list()) {
    table.SetImage(row++, 0, achievement->awarded ? achievement->img.get() : TAchievement::LockedIcon());
  }
}

}  // namespace

void ShowAchievementsScreen() {
  Log("SetUpScreen_Achievements");
  kui_ShowScreen("screen_achievements");
  auto* table = FindGadget<kui_TTable>("pan_achievements/tbl_achievements");
  if (!table) return;
  table->ClearItems();
  table->SetHeader(0);
  table->SetImageWidth(0, 64);
  FillRows(*table);
}
