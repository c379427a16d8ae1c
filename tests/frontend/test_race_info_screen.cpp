// The results screen with the shipped skin: the player's own row in view as the table opens,
// however far down it is; the keys scroll the rows and leave the player's row selected; a
// refresh keeps them where the player put them; the best lap has a column of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "built_in_files.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/table.h"
#include "frontend/race_info_screen.h"
#include "frontend/skin_setup.h"
#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace {

class RaceInfoScreen : public testing::Test {
 protected:
  void SetUp() override {
    UseVirtualClock(0);
    ASSERT_EQ(chdir(QX_GAME_DIR), 0);
    RegisterBuiltInFiles();
    if (!Graphics(800, 600, 0, 60)) GTEST_SKIP() << "no drawing context";
    TLocale::Clear();
    kui_GUI::Reset();
    LoadInterface("en", false);
    RaceType = kRaceNormal;
  }
  void TearDown() override {
    kui_GUI::Reset();
    TLocale::Clear();
    EndGraphics();
    UseSystemClock();
  }
  static kui_TTable& Results() { return *dynamic_cast<kui_TTable*>(kui_FindGadget("pan_raceinfo/tbl_info")); }
  // Whether the row lies wholly between the heading and the table's foot.
  static bool InView(const kui_TTable& table, int row) {
    const int pitch = table.gIH + 2;
    const int top = row * pitch - table.ScrollOffset();
    return top >= 0 && top + table.gIH <= int(table.gH) - pitch;
  }
};

// Twelve ships, the player's in the given place.
std::vector<RaceResultRow> Rows(int playerPlace) {
  std::vector<RaceResultRow> rows;
  for (int place = 1; place <= 12; ++place) {
    RaceResultRow row;
    row.place = place;
    row.name = "Ship " + std::to_string(place);
    row.time = "01:0" + std::to_string(place % 10) + ":000";
    row.bestlap = "00:" + std::to_string(30 + place) + ":000";
    row.laps = 3;
    row.human = place == playerPlace ? 1 : 0;
    rows.push_back(row);
  }
  return rows;
}

TEST_F(RaceInfoScreen, ThePlayersRowComesIntoViewAndTheKeysScrollTheRest) {
  ShowRaceInfo("Ruze", Rows(11));
  kui_TTable& table = Results();
  ASSERT_EQ(table.CountItems(), 12);
  EXPECT_EQ(table.SelectedItem(), 10);
  EXPECT_TRUE(InView(table, 10)) << "the player's row, eleventh, in view as the table opens";
  EXPECT_FALSE(InView(table, 0));
  EXPECT_TRUE(table.Focusable()) << "the ring can rest on it to scroll";

  EXPECT_TRUE(table.StepByKey(0, -1));
  const int scrolled = table.ScrollOffset();
  EXPECT_GT(scrolled, 0);
  ShowRaceInfo("Ruze", Rows(11));
  EXPECT_EQ(table.ScrollOffset(), scrolled) << "the refresh keeps the rows where the player put them";
  EXPECT_TRUE(table.PageByKey(-1));
  while (table.StepByKey(0, -1)) {
  }
  EXPECT_EQ(table.ScrollOffset(), 0) << "Up scrolled to the top";
  EXPECT_EQ(table.SelectedItem(), 10) << "the player's row stays the selected one";
  EXPECT_TRUE(table.PageByKey(1));
  EXPECT_TRUE(InView(table, 11) || table.PageByKey(1)) << "Page Down brings the last rows in";
  EXPECT_TRUE(InView(table, 11));

  EXPECT_EQ(table.gColumns[3]->gHeading, TLocale::getText("Best Lap"));
  EXPECT_EQ(table.GetText(10, 3), "00:41:000");
  EXPECT_EQ(table.gColumns[4]->gHeading, TLocale::getText("Laps"));
  EXPECT_EQ(table.GetText(10, 4), "3");
}

TEST_F(RaceInfoScreen, ATableThatFitsIsNotARestForTheRing) {
  std::vector<RaceResultRow> rows = Rows(1);
  rows.resize(1);
  RaceType = kRaceTimeTrial;
  ShowRaceInfo("Ruze", rows);
  EXPECT_EQ(Results().CountItems(), 1);
  EXPECT_FALSE(Results().Focusable()) << "nothing to scroll: the ring goes to the buttons";
}

}  // namespace
