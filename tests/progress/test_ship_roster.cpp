// The ship list as the ship screen reads it, and the groups tournament wins unlock.
#include "progress/ship_roster.h"
#include "progress_fixture.h"

namespace {

using ShipRosterTest = ProgressTest;

// Twelve rows in id order 1 to 12, with only the first three unlocked. Stats stored as REAL come
// back as text without a trailing ".0".
TEST_F(ShipRosterTest, RowsShowTheSeedInStoredOrderWithWholeStats) {
  const std::vector<ShipRow> rows = ReadShipRows();
  ASSERT_EQ(rows.size(), 12u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(rows[i].locked, i < 3 ? 0 : 1) << rows[i].name;
  }
  // Ranger: shield 4, handling 5, acceleration 3, top speed 3, stored as REAL.
  EXPECT_EQ(rows[0].name, "Ranger");
  EXPECT_EQ(rows[0].shield, "4");
  EXPECT_EQ(rows[0].handling, "5");
  EXPECT_EQ(rows[0].acceleration, "3");
  EXPECT_EQ(rows[0].topspeed, "3");
  EXPECT_EQ(rows[11].name, "Geo");
}

// 2.5 keeps its fraction, while 10.0 gives "10" and -3.0 gives "-3": whole values drop the decimal
// and keep the sign.
TEST_F(ShipRosterTest, AFractionalStatKeepsItsFraction) {
  GameDb->Query("UPDATE team SET shield = 2.5, handling = 10.0, acceleration = -3.0 WHERE id = 2");
  const ShipRow sting = ReadShipRows()[1];
  EXPECT_EQ(sting.shield, "2.5");
  EXPECT_EQ(sting.handling, "10");
  EXPECT_EQ(sting.acceleration, "-3");
}

// unlocks is the text passed to UnlockShipGroup. first is the id of the first ship in the
// three-ship group it opens.
struct GroupCase {
  const char* unlocks;
  int first;  // 0: nothing unlocks
};

class ShipGroupTest : public ShipRosterTest, public testing::WithParamInterface<GroupCase> {};

TEST_P(ShipGroupTest, AWinUnlocksItsGroupOnceWithOneMessage) {
  const GroupCase& c = GetParam();
  UnlockShipGroup(c.unlocks, [this](const std::string& key) { messages_.push_back(key); });
  const std::vector<int> locks = ShipLocks();
  for (int id = 1; id <= 12; ++id) {
    // Ships 1 to 3 are always open, plus first to first+2; for Gamma that is 7, 8 and 9. "infra",
    // "Micro" and "" open nothing, so names match exactly.
    const bool unlocked = id <= 3 || (c.first && id >= c.first && id < c.first + 3);
    EXPECT_EQ(locks[id - 1], unlocked ? 0 : 1) << "ship " << id;
  }
  EXPECT_EQ(messages_.size(), c.first ? 1u : 0u);
  // Winning again shows no message: the group is open already.
  messages_.clear();
  UnlockShipGroup(c.unlocks, [this](const std::string& key) { messages_.push_back(key); });
  EXPECT_TRUE(messages_.empty());
}

INSTANTIATE_TEST_SUITE_P(Groups, ShipGroupTest,
                         testing::Values(GroupCase{"Infra", 4}, GroupCase{"Gamma", 7}, GroupCase{"Super", 10},
                                         GroupCase{"infra", 0}, GroupCase{"Micro", 0}, GroupCase{"", 0}),
                         [](const auto& param) {
                           // A parameter name cannot be empty, so the "" case is named "empty".
                           return param.param.unlocks[0] ? std::string(param.param.unlocks) : std::string("empty");
                         });

TEST_F(ShipRosterTest, TheMessageKeyNamesTheUnlock) {
  UnlockShipGroup("Gamma", [this](const std::string& key) { messages_.push_back(key); });
  EXPECT_EQ(messages_, std::vector<std::string>{"CMESSAGE_SHIPSUNLOCKED"});
}

// With Infra and Gamma open, the answer is still false. Opening ship 10 alone makes it true while
// ship 11 stays locked, because only each group's first ship is checked.
TEST_F(ShipRosterTest, AllShipsUnlockedOnceEachGroupsFirstShipIs) {
  EXPECT_FALSE(AllShipsUnlocked());
  // A null callback is accepted: the groups open and no message is sent.
  UnlockShipGroup("Infra", nullptr);
  UnlockShipGroup("Gamma", nullptr);
  EXPECT_FALSE(AllShipsUnlocked());
  DbSetInt("team", "locked", 0, 10);
  EXPECT_TRUE(AllShipsUnlocked());
  EXPECT_EQ(ShipLocked(11), 1);
}

}  // namespace
