// Tournaments.ini read into the list, and each tournament's row in the tournaments table.
#include "core/log.h"
#include "progress_fixture.h"

namespace {

using TournamentLoadTest = ProgressTest;

// Preparing a SELECT fails when the table is missing. The statement is finalized first, and its
// pointer is then only compared with null.
bool TableExists() {
  sqlite3_stmt* stmt = GameDb->PrepareQuery("SELECT name FROM tournaments");
  GameDb->FinalizeQuery(stmt);
  return stmt != nullptr;
}

// -1 when the count query returns no row.
int RowCount() {
  sqlite3_stmt* stmt = GameDb->PrepareQuery("SELECT count(*) AS n FROM tournaments");
  const int rows = GameDb->StepQuery(stmt) == SQLITE_ROW ? std::stoi(GameDb->P(stmt, "n")) : -1;
  GameDb->FinalizeQuery(stmt);
  return rows;
}

// Four tournaments in file order. The last one unlocks nothing and holds four tracks, and Find is
// case-sensitive.
TEST_F(TournamentLoadTest, ReadsNameUnlocksAndTracksInFileOrder) {
  ASSERT_EQ(Load(), 1);
  const auto& list = TTournament::list();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0]->name, "Micro");
  EXPECT_EQ(list[0]->unlocks, "Infra");
  EXPECT_EQ(list[0]->l_tracknames, (std::vector<std::string>{"T1", "T2", "T3"}));
  EXPECT_EQ(list[3]->unlocks, "");
  EXPECT_EQ(list[3]->l_tracknames.size(), 4u);
  EXPECT_EQ(TTournament::Find("Gamma"), list[2].get());
  EXPECT_EQ(TTournament::Find("gamma"), nullptr);
}

// Each key goes wherever it stands, and from every line; CR line ends are read too.
TEST_F(TournamentLoadTest, KeysAreRemovedAnywhereInAnyLine) {
  // Lines are taken by position as name, unlocks and tracks. Removing "name=" and "tracks=" from
  // "Mi name=cro tracks=" leaves "Mi cro ", and "unlocks=Inname=fra" becomes "Infra".
  // "tracks=2unlocks=" becomes 2, so A and B are read, with their CRs dropped.
  ASSERT_EQ(Load("Mi name=cro tracks=\r\nunlocks=Inname=fra\r\ntracks=2unlocks=\r\nA\r\nB\r\n"), 1);
  ASSERT_EQ(TTournament::list().size(), 1u);
  const TTournament& t = *TTournament::list()[0];
  EXPECT_EQ(t.name, "Mi cro ");
  EXPECT_EQ(t.unlocks, "Infra");
  EXPECT_EQ(t.l_tracknames, (std::vector<std::string>{"A", "B"}));
}

// One pass per key: what a removal joins up is a value, not another key.
TEST_F(TournamentLoadTest, AKeyJoinedUpByARemovalStays) {
  // Removing "name=" once from "naname=me=X" leaves "name=X", which is not scanned again. Likewise
  // "tratracks=cks=1" leaves "tracks=1", which is no number, so no tracks are read.
  ASSERT_EQ(Load("naname=me=X\nununlocks=locks=Y\ntratracks=cks=1\n"), 1);
  ASSERT_EQ(TTournament::list().size(), 1u);
  const TTournament& t = *TTournament::list()[0];
  EXPECT_EQ(t.name, "name=X");
  EXPECT_EQ(t.unlocks, "unlocks=Y");
  EXPECT_TRUE(t.l_tracknames.empty()) << "\"tracks=1\" is not a number";
}

TEST_F(TournamentLoadTest, ANonNumericCountReadsNoTracks) {
  // The unreadable count reads no track lines, so the next line is taken as Next's name and Next
  // loads with T1.
  ASSERT_EQ(Load("name=Odd\nunlocks=\ntracks=three\nname=Next\nunlocks=\ntracks=1\nT1\n"), 1);
  ASSERT_EQ(TTournament::list().size(), 2u);
  EXPECT_TRUE(TTournament::list()[0]->l_tracknames.empty());
  EXPECT_EQ(TTournament::list()[1]->name, "Next");
  EXPECT_EQ(TTournament::list()[1]->l_tracknames, std::vector<std::string>{"T1"});
}

TEST_F(TournamentLoadTest, ACountPastTheEndTakesTheTracksThereAre) {
  // A count far past the end stops at the last line, leaving only T1.
  ASSERT_EQ(Load("name=Short\nunlocks=\ntracks=2000000000\nT1\n"), 1);
  ASSERT_EQ(TTournament::list().size(), 1u);
  EXPECT_EQ(TTournament::list()[0]->l_tracknames, std::vector<std::string>{"T1"});
}

TEST_F(TournamentLoadTest, AMissingFileLogsAndCreatesNoTable) {
  // A stale entry is added first to show that a failed load clears the list.
  TTournament::list().push_back(std::make_unique<TTournament>());
  std::vector<std::string> logged;
  SetLogFilePath(db_ / "test.log");
  SetLogging(1, [&logged](const std::string& line) { logged.push_back(line); });
  DataRoot = db_ / "nowhere/";
  EXPECT_EQ(TTournament::LoadTournaments(), 0);
  SetLogging(0);
  CloseLogFile();
  EXPECT_TRUE(TTournament::list().empty());
  EXPECT_FALSE(TableExists());
  // The log line ends in CR LF, so the match must include it.
  EXPECT_NE(std::find(logged.begin(), logged.end(), "Could not open file: Tournaments.ini\r\n"), logged.end());
}

// Only a tournament that some tournament opens starts locked; the first of the chain is open.
TEST_F(TournamentLoadTest, TheShippedFileOpensMicroAndLocksTheRestOnEveryDifficulty) {
  DataRoot = QX_DATA_DIR "/";
  ASSERT_EQ(TTournament::LoadTournaments(), 1);
  for (const int difficulty : {kDifficultyEasy, kDifficultyNormal, kDifficultyHard}) {
    EXPECT_EQ(TournamentState("Micro", difficulty), kTournamentOpen) << difficulty;
    for (const char* name : {"Infra", "Gamma", "Super"}) {
      EXPECT_EQ(TournamentState(name, difficulty), kTournamentLocked) << name << " " << difficulty;
    }
  }
}

// Any tournament named in some unlocks starts locked, even when it names itself.
TEST_F(TournamentLoadTest, ATournamentThatOpensItselfStartsLocked) {
  Load("name=Loop\nunlocks=Loop\ntracks=0\n");
  EXPECT_EQ(TournamentState("Loop", kDifficultyHard), kTournamentLocked);
}

// States written between the two loads survive the second load. The list and the table still hold
// four tournaments each.
TEST_F(TournamentLoadTest, ASecondLoadKeepsStoredRowsAndDoesNotDoubleTheList) {
  Load();
  SetState("Infra", "normal", 2);
  SetState("Micro", "hard", -2);
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(TTournament::list().size(), 4u);
  EXPECT_EQ(TournamentState("Infra", kDifficultyNormal), 2);
  EXPECT_EQ(TournamentState("Micro", kDifficultyHard), kTournamentSpecial);
  EXPECT_EQ(RowCount(), 4);
}

// The apostrophe is stored and read back intact, both through TournamentState and straight from
// the table.
TEST_F(TournamentLoadTest, AQuoteInANameRoundTrips) {
  Load("name=O'Neil's Cup\nunlocks=\ntracks=0\n");
  EXPECT_EQ(TournamentState("O'Neil's Cup", kDifficultyEasy), kTournamentOpen);
  EXPECT_EQ(DbGetStringWhere("name", "tournaments", "easy", "0"), "O'Neil's Cup");
}

// Values outside the three difficulties, 0 and 4 here, name no column and give "".
TEST(DifficultyNames, NameTheTablesColumns) {
  EXPECT_EQ(DifficultyName(kDifficultyEasy), "easy");
  EXPECT_EQ(DifficultyName(kDifficultyNormal), "normal");
  EXPECT_EQ(DifficultyName(kDifficultyHard), "hard");
  EXPECT_EQ(DifficultyName(0), "");
  EXPECT_EQ(DifficultyName(4), "");
}

}  // namespace
