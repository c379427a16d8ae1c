// Starting afresh: a save with progress and its own options goes back to a new game's
// progress and keeps the options. (A save folder that cannot be written: the save-folder
// fault tests.)
#include "progress/progress_reset.h"

#include "core/sqliter.h"
#include "progress/achievement.h"
#include "progress_fixture.h"
#include "track/track.h"

namespace {

// The options row as a player changed it: laps, view, volumes, both players' keys, rumble.
const std::vector<std::string> kOptionColumns = {"laps",    "view",     "volfx",    "volmusic",  "map",
                                                 "bombzoom", "keyleft",  "keyright", "keyup",     "keydown",
                                                 "keypause", "keyshoot", "keyleft2", "keyshoot2", "rumble"};

// Before each test the fixture loads the seed, writes a season's progress and a changed options
// row, then keeps the options as read. The reset can then be checked against both.
class ProgressResetTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    ASSERT_EQ(Load(), 1);
    // A season's progress: every ship open, medals and opened tournaments, records, awards.
    GameDb->Query("UPDATE team SET locked = 0");
    SetState("Micro", "easy", 1);
    SetState("Micro", "hard", kTournamentSpecial);
    SetState("Infra", "easy", 3);
    SetState("Gamma", "normal", kTournamentOpen);
    // The doubled quote stores O'Neil, so the reset also meets a row that holds a quote.
    GameDb->Query("INSERT INTO records VALUES('Lazcon', 41234, 'Ann'), ('Ruze', 50000, 'O''Neil')");
    GameDb->Query("UPDATE achievements SET awarded = 1 WHERE id IN (1, 7, 20)");
    GameDb->Query(
        "UPDATE options SET laps = 10, view = 5, volfx = 0.3, volmusic = 0.7, map = 0, bombzoom = 1, keyleft = 65, "
        "keyright = 68, keyup = 87, keydown = 83, keypause = 80, keyshoot = 32, keyleft2 = 74, keyshoot2 = 77, "
        "rumble = 0");
    // The snapshot is taken after the update, so it holds the player's options, not the seed's.
    options_ = OptionsRow();
  }

  // Reads each column of options row 1 as text, in kOptionColumns order. Floats such as volfx
  // therefore compare in their stored text form.
  std::vector<std::string> OptionsRow() const {
    std::vector<std::string> row;
    for (const std::string& column : kOptionColumns) row.push_back(DbGetString(column, "options", 1));
    return row;
  }

  // Twelve values: four tournaments, each over easy, normal and hard. Indexes 0 to 2 are Micro, 3
  // to 5 Infra, and so on.
  std::vector<int> TournamentStates() const {
    std::vector<int> states;
    for (const char* name : {"Micro", "Infra", "Gamma", "Super"}) {
      for (int difficulty : {kDifficultyEasy, kDifficultyNormal, kDifficultyHard}) {
        states.push_back(TournamentState(name, difficulty));
      }
    }
    return states;
  }

  // Returns the query's column named n, or -1 when the statement cannot be prepared or yields no
  // row (100 is SQLITE_ROW). FinalizeQuery runs on every path, including a null statement.
  int Count(const std::string& query) const {
    sqlite3_stmt* statement = GameDb->PrepareQuery(query);
    int count = -1;
    if (statement && GameDb->StepQuery(statement) == 100) count = std::stoi(GameDb->P(statement, "n"));
    GameDb->FinalizeQuery(statement);
    return count;
  }

  std::vector<std::string> options_;
};

TEST_F(ProgressResetTest, ProgressGoesBackToANewGamesAndTheOptionsStay) {
  ASSERT_EQ(ResetProgress(), 1);
  // A fresh game has the first three ships open and the other nine locked. In the states below,
  // only Micro's three difficulties are 0; the other nine are -1.
  EXPECT_EQ(ShipLocks(), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  const std::vector<int> fresh = {0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(TournamentStates(), fresh);
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM records"), 0);
  // All twenty achievements are back to not awarded, and the four tournament rows remain.
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM achievements WHERE awarded = 0"), 20);
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM tournaments"), 4);
  EXPECT_EQ(OptionsRow(), options_) << "options and both players' controls are kept";
  // The ships' stats are the save's, untouched.
  EXPECT_EQ(DbGetString("name", "team", 4), "Neon");
  EXPECT_EQ(DbGetFloat("shield", "team", 4), 5.0f);
}

// The reset must also update objects already loaded, namely the achievement list and the current
// track's lap record, not only the database.
TEST_F(ProgressResetTest, TheAchievementsAndTheLoadedTracksRecordShowTheFreshStateAtOnce) {
  TAchievement::SetUp();
  ASSERT_EQ(TAchievement::Find(7)->awarded, 1);
  Track = std::make_unique<TTrack>();
  Track->name = "Lazcon";
  Track->LookUpLapRecord();
  ASSERT_EQ(Track->laprecord, 41234);
  ASSERT_EQ(ResetProgress(), 1);
  for (const auto& achievement : TAchievement::list()) EXPECT_EQ(achievement->awarded, 0) << achievement->id;
  EXPECT_EQ(Track->laprecord, 0);
  EXPECT_EQ(Track->lapholder, "");
  // Track and the achievement list are globals. Clearing them keeps this test's objects out of
  // later tests.
  Track.reset();
  TAchievement::ClearAll();
}

// An unknown seed gives no statements and ResetProgress returns 0. All ships still open and both
// records still present show that nothing was run.
TEST_F(ProgressResetTest, AMissingSeedChangesNothing) {
  EXPECT_TRUE(ProgressResetStatements("incbin::Inc/NoSuch.db").empty());
  EXPECT_EQ(ResetProgress("incbin::Inc/NoSuch.db"), 0);
  EXPECT_EQ(ShipLocks(), std::vector<int>(12, 0));
  EXPECT_EQ(Count("SELECT COUNT(*) AS n FROM records"), 2);
}

}  // namespace
