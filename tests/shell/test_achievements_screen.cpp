// The achievements screen from the start screen, by synthetic held clicks through the real
// toolkit and dispatcher: the flags in memory, the icons, and every text whole in its column.
#include "frontend/gui/table_column.h"
#include "game_screens_fixture.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "progress/achievement.h"

namespace {

TEST_F(GameScreens, AchievementsShowTheFlagsInMemoryAndEveryTextFits) {
  TAchievement::Find(3)->awarded = 1;  // earned in this run, not yet in the database
  robot_.Click("pan_start/btn_achievements");
  robot_.WaitForScreen("screen_achievements");
  robot_.Then([] {
    kui_TTable* table = Table("pan_achievements/tbl_achievements");
    EXPECT_EQ(table->CountItems(), 20);
    EXPECT_EQ(table->GetImage(2, 0), TAchievement::Find(3)->img.get());
    EXPECT_NE(table->GetImage(2, 0), nullptr);
    EXPECT_EQ(table->GetImage(0, 0), TAchievement::LockedIcon());
    EXPECT_NE(TAchievement::LockedIcon(), nullptr);
    EXPECT_EQ(table->GetText(13, 2), "Use Shield to protect yourself from a Missile");
    // Drawn in the table's own font, no name and no description is cut off by its column.
    SetImageFont(table->gFont);
    for (int row = 0; row < table->CountItems(); ++row) {
      for (int column : {1, 2}) {
        EXPECT_LE(TextWidth(table->GetText(row, column)) + 2, table->gColumns[size_t(column)]->GetWidth())
            << table->GetText(row, column);
      }
    }
    return true;
  });
  robot_.Click("pan_achievements/btn_continue");
  QuitGame();
  Play();
  EXPECT_EQ(DbGetInt("awarded", "achievements", 3), 0);
}

}  // namespace
