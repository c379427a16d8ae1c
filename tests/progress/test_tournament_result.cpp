// The end of a tournament: the medal message, the best standing per difficulty, the next
// tournament and ship group opened, and the achievements earned.
#include "core/game_db.h"
#include "core/sqliter.h"
#include "progress/tournament_result.h"
#include "progress_fixture.h"

namespace {

class TournamentResultTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    ASSERT_EQ(Load(), 1);
  }
  void Finish(const std::string& name, int standing, int points) {
    ApplyTournamentResult(*TTournament::Find(name), standing, points, Recording());
  }
};

struct ResultCase {
  int standing, points;
  const char* medalMessage;
  int stored;
  bool opensNext, unlocksShips;
};

class FirstResultTest : public TournamentResultTest, public testing::WithParamInterface<ResultCase> {};

// Micro, three races, on easy, never finished before.
TEST_P(FirstResultTest, StoresTheStandingAndOpensWhatItEarns) {
  const ResultCase& c = GetParam();
  Finish("Micro", c.standing, c.points);
  std::vector<std::string> expected = {c.medalMessage};
  if (c.opensNext) expected.push_back("CMESSAGE_TOURNAMENTUNLOCKED");
  if (c.unlocksShips) expected.push_back("CMESSAGE_SHIPSUNLOCKED");
  EXPECT_EQ(messages_, expected);
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), c.stored);
  EXPECT_EQ(TournamentState("Micro", kDifficultyNormal), kTournamentOpen);
  // The next tournament opens on the difficulty played only.
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), c.opensNext ? kTournamentOpen : kTournamentLocked);
  EXPECT_EQ(TournamentState("Infra", kDifficultyNormal), kTournamentLocked);
  EXPECT_EQ(TournamentState("Infra", kDifficultyHard), kTournamentLocked);
  EXPECT_EQ(TournamentState("Gamma", kDifficultyEasy), kTournamentLocked);
  const std::vector<int> locks = ShipLocks();
  for (int id = 4; id <= 12; ++id) EXPECT_EQ(locks[id - 1], c.unlocksShips && id <= 6 ? 0 : 1) << "ship " << id;
  EXPECT_EQ(Achieved(6), c.stored == kTournamentSpecial);
}

INSTANTIATE_TEST_SUITE_P(
    Standings, FirstResultTest,
    testing::Values(ResultCase{1, 30, "CMESSAGE_CONGRATSSPECIAL", kTournamentSpecial, true, true},
                    ResultCase{1, 28, "CMESSAGE_CONGRATSGOLD", 1, true, true},
                    ResultCase{2, 30, "CMESSAGE_CONGRATSSILVER", 2, true, false},
                    ResultCase{3, 20, "CMESSAGE_CONGRATSBRONZE", 3, true, false},
                    ResultCase{4, 18, "CMESSAGE_TOURNAMENTOVER", 4, false, false},
                    ResultCase{12, 0, "CMESSAGE_TOURNAMENTOVER", 12, false, false}),
    [](const auto& param) { return "Place" + std::to_string(param.param.standing) + "With" + std::to_string(param.param.points); });

TEST_F(TournamentResultTest, ASecondSpecialWinChangesNothingAndOpensNothingNew) {
  Finish("Micro", 1, 30);
  messages_.clear();
  const std::vector<int> locks = ShipLocks();
  Finish("Micro", 1, 30);
  EXPECT_EQ(messages_, std::vector<std::string>{"CMESSAGE_CONGRATSSPECIAL"});
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), kTournamentSpecial);
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), kTournamentOpen);
  EXPECT_EQ(ShipLocks(), locks);
}

// The database refuses every change (another copy of the game holds its write lock): the
// medal is still shown, but nothing is stored, opened or unlocked, and the player is told.
TEST_F(TournamentResultTest, AWinTheDatabaseRefusesIsReportedAndStoresNothing) {
  const std::vector<int> locks = ShipLocks();
  TSQLiter other;
  ASSERT_EQ(other.Open(GameDb->file, true), 0);
  ASSERT_EQ(other.Query("BEGIN IMMEDIATE;"), 0);
  Finish("Micro", 1, 28);
  other.Query("ROLLBACK;");
  EXPECT_EQ(messages_, (std::vector<std::string>{"CMESSAGE_CONGRATSGOLD", "CMESSAGE_PROGRESSNOTSAVED",
                                                 "CMESSAGE_PROGRESSNOTSAVED"}));
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), kTournamentOpen);
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), kTournamentLocked);
  EXPECT_EQ(ShipLocks(), locks);
}

// Every read refused, every change kept: a read the database refuses (another copy holding
// it past the wait) is no sign that the next tournament is open, so the won unlock is still
// written and announced.
TEST_F(TournamentResultTest, ARefusedReadDoesNotDropTheUnlockWon) {
  const auto refuseReads = [](void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_SELECT ? SQLITE_DENY : SQLITE_OK;
  };
  sqlite3_set_authorizer(GameDb->db, refuseReads, nullptr);
  Finish("Micro", 1, 28);
  sqlite3_set_authorizer(GameDb->db, nullptr, nullptr);
  EXPECT_EQ(messages_, (std::vector<std::string>{"CMESSAGE_CONGRATSGOLD", "CMESSAGE_TOURNAMENTUNLOCKED",
                                                 "CMESSAGE_SHIPSUNLOCKED"}));
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), 1);
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), kTournamentOpen);
  EXPECT_EQ(TournamentState("Infra", kDifficultyNormal), kTournamentLocked);
}

// A bronze after a gold, with the reads refused: the gold stays.
TEST_F(TournamentResultTest, ARefusedReadKeepsTheBetterMedalStored) {
  Finish("Micro", 1, 28);
  const auto refuseReads = [](void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_SELECT ? SQLITE_DENY : SQLITE_OK;
  };
  sqlite3_set_authorizer(GameDb->db, refuseReads, nullptr);
  Finish("Micro", 3, 20);
  sqlite3_set_authorizer(GameDb->db, nullptr, nullptr);
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), 1);
}

// The unlock changes only a locked state: a medal won there already is never taken back.
TEST_F(TournamentResultTest, OpeningTheNextTournamentKeepsAMedalWonThere) {
  ASSERT_EQ(DbChange({"UPDATE tournaments SET easy = 2 WHERE name = 'Infra'"}), 1);
  Finish("Micro", 1, 28);
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), 2);
}

struct BestCase {
  int before, standing, after;
};

// A gold, silver or bronze is kept against a worse standing; the special medal is not.
TEST_F(TournamentResultTest, TheBestStandingIsKept) {
  const BestCase cases[] = {{-2, 2, 2}, {-2, 7, 7}, {2, 5, 2}, {3, 1, 1}, {4, 3, 3}, {2, 2, 2}, {0, 9, 9}};
  for (const BestCase& c : cases) {
    SetState("Micro", "easy", c.before);
    Finish("Micro", c.standing, 0);
    EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), c.after) << c.before << " then " << c.standing;
  }
}

TEST_F(TournamentResultTest, OnlyThePlayedDifficultyChanges) {
  Difficulty = kDifficultyHard;
  Finish("Micro", 2, 20);
  EXPECT_EQ(TournamentState("Micro", kDifficultyHard), 2);
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), kTournamentOpen);
  EXPECT_EQ(TournamentState("Infra", kDifficultyHard), kTournamentOpen);
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), kTournamentLocked);
}

// Super has four races: the special medal needs 40 points there.
TEST_F(TournamentResultTest, TheSpecialMedalNeedsTenPointsARaceOfThatTournament) {
  SetState("Super", "easy", 0);
  Finish("Super", 1, 30);
  EXPECT_EQ(TournamentState("Super", kDifficultyEasy), 1);
  Finish("Super", 1, 40);
  EXPECT_EQ(TournamentState("Super", kDifficultyEasy), kTournamentSpecial);
}

TEST_F(TournamentResultTest, AFreshChainEarnsNoChainAchievement) {
  Finish("Micro", 1, 30);
  EXPECT_EQ(events_, std::vector<int>{6});
}

TEST_F(TournamentResultTest, EveryHardTournamentOpenEarnsSeven) {
  for (const char* name : {"Infra", "Gamma", "Super"}) SetState(name, "hard", 0);
  Finish("Micro", 5, 0);
  EXPECT_EQ(events_, std::vector<int>{7});
}

TEST_F(TournamentResultTest, SuperOnHardWithTheSpecialMedalEarnsNineteen) {
  Difficulty = kDifficultyHard;
  SetState("Super", "hard", 0);
  Finish("Super", 1, 40);
  EXPECT_TRUE(Achieved(19));
  EXPECT_FALSE(Achieved(7)) << "Infra and Gamma are still locked on hard";
  EXPECT_FALSE(Achieved(20));
}

TEST_F(TournamentResultTest, TheLastOfTwelveSpecialMedalsEarnsTwenty) {
  for (const char* name : {"Micro", "Infra", "Gamma", "Super"}) {
    for (const char* column : {"easy", "normal", "hard"}) SetState(name, column, -2);
  }
  SetState("Micro", "easy", 1);
  Finish("Micro", 1, 30);
  EXPECT_EQ(events_, (std::vector<int>{6, 7, 19, 20}));
}

TEST_F(TournamentResultTest, QuotedNamesAreStoredAndOpened) {
  ASSERT_EQ(Load("name=O'Neil\nunlocks=Ky'lo\ntracks=1\nT1\nname=Ky'lo\nunlocks=\ntracks=1\nT2\n"), 1);
  Finish("O'Neil", 1, 10);
  EXPECT_EQ(TournamentState("O'Neil", kDifficultyEasy), kTournamentSpecial);
  EXPECT_EQ(TournamentState("Ky'lo", kDifficultyEasy), kTournamentOpen);
}

}  // namespace
