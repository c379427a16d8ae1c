// --tournament through the built program: every race, the standings after each, the result,
// and the outcome stored in the save folder for the next run to see.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/folder_snapshot.h"
#include "support/run_game.h"
#include "support/scoped_mount.h"

namespace {

class HeadlessTournament : public testing::Test {
 protected:
  RunResult Run(const std::string& args) {
    return RunGame("--headless --tournament " + args, home_, "SDL_VIDEODRIVER=offscreen");
  }
  TempFolder home_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int CountStarting(const std::vector<std::string>& lines, const std::string& head) {
  int count = 0;
  for (const std::string& line : lines) count += line.rfind(head, 0) == 0 ? 1 : 0;
  return count;
}

// The player's place from "Result: 2nd place, 24 points".
int ResultPlace(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.rfind("Result: ", 0) == 0) return std::stoi(line.substr(8));
  }
  return 0;
}

TEST_F(HeadlessTournament, RunsEveryRaceThenStoresTheOutcomeForTheNextRun) {
  const RunResult first = Run("Micro --difficulty easy --seed 3");
  ASSERT_EQ(first.status, 0) << first.output;
  const std::vector<std::string> lines = Lines(first.output);
  EXPECT_EQ(lines.front(), "Tournament Micro, easy, ship Ranger");
  EXPECT_EQ(CountStarting(lines, "Race "), 3) << first.output;
  EXPECT_EQ(CountStarting(lines, "Place "), 3) << "standings after each race";
  // Twelve ships in each table, the player's marked once a table.
  int shipRows = 0, yours = 0;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] >= '1' && line[0] <= '9') ++shipRows;
    yours += line.find("(you)") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(shipRows, 36);
  EXPECT_EQ(yours, 3);
  const int place = ResultPlace(lines);
  ASSERT_GE(place, 1) << first.output;
  EXPECT_EQ(CountStarting(lines, "Message: "), place > 3 ? 1 : (place == 1 ? 3 : 2)) << first.output;
  EXPECT_EQ(first.output.find("Unlocked: tournament Infra on easy") != std::string::npos, place <= 3) << first.output;
  EXPECT_EQ(first.output.find("Unlocked: ship Neon") != std::string::npos, place == 1) << first.output;
  if (place > 3) {
    EXPECT_NE(first.output.find("Message: The tournament is over"), std::string::npos) << first.output;
  }

  // The second run reads what the first stored: Infra opens on easy with a medal only, and
  // never on normal.
  const RunResult easy = Run("Infra --difficulty easy --seed 3 --laps 1");
  EXPECT_EQ(easy.status, place <= 3 ? 0 : 2) << easy.output;
  const RunResult normal = Run("Infra --difficulty normal --seed 3");
  EXPECT_EQ(normal.status, 2) << normal.output;
}

// The ids of the achievements the save folder's database holds as awarded.
std::vector<int> StoredAchievements(const TempFolder& home) {
  std::vector<int> ids;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((home / "Quorvex/Database/QX.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT id FROM achievements WHERE awarded = 1 ORDER BY id", -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) ids.push_back(sqlite3_column_int(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return ids;
}

// Achievements are won and stored as in a played tournament, each new one printed once; a
// second run does not announce what the first one stored.
TEST_F(HeadlessTournament, AwardsAndStoresAchievementsAsAPlayedTournamentDoes) {
  const RunResult first = Run("Micro --difficulty easy --laps 1 --seed 4");
  ASSERT_EQ(first.status, 0) << first.output;
  const int announced = CountStarting(Lines(first.output), "Achievement: ");
  EXPECT_GE(announced, 1) << first.output;
  const std::vector<int> stored = StoredAchievements(home_);
  EXPECT_EQ(int(stored.size()), announced) << first.output;
  const RunResult second = Run("Micro --difficulty easy --laps 1 --seed 4");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(CountStarting(Lines(second.output), "Achievement: "), 0) << second.output;
  EXPECT_EQ(StoredAchievements(home_), stored);
}

TEST_F(HeadlessTournament, TheSameSeedGivesTheSameTournament) {
  const RunResult first = Run("Micro --difficulty hard --laps 1 --seed 5");
  TempFolder other;
  const RunResult second = RunGame("--headless --tournament Micro --difficulty hard --laps 1 --seed 5", other,
                                   "SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output, second.output);
}

struct RefusalCase {
  const char* args;
  const char* text;
};

TEST_F(HeadlessTournament, LockedOrUnknownIsRefusedWithOneLineAndStatusTwo) {
  const RefusalCase cases[] = {
      {"Gamma --difficulty hard", "This tournament is locked"},
      {"Micro --ship 7", "This ship is locked"},
      {"Nowhere", "no tournament named 'Nowhere'"},
      {"Micro --ship 0", "--tournament needs the player's ship"},
  };
  for (const RefusalCase& c : cases) {
    const RunResult run = Run(c.args);
    EXPECT_EQ(run.status, 2) << c.args << ": " << run.output;
    EXPECT_NE(run.output.find(c.text), std::string::npos) << c.args << ": " << run.output;
    EXPECT_EQ(Lines(run.output).size(), 1u) << c.args << ": " << run.output;
  }
}

TEST_F(HeadlessTournament, WithoutHeadlessItIsNotRunYet) {
  const RunResult run = RunGame("--tournament Micro", home_, "SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("--tournament needs --headless for now"), std::string::npos) << run.output;
}

// A save folder that cannot be written from the start: the game still plays, says once at
// start that it cannot save, tells the player where progress is lost, and writes nothing.
TEST_F(HeadlessTournament, AReadOnlySaveFolderPlaysAndWritesNothing) {
  if (const std::string why = MountsUnavailable(); !why.empty()) GTEST_SKIP() << why;
  // A first start makes the save folder; its refused tournament plays nothing.
  ASSERT_EQ(Run("Nowhere").status, 2);
  const std::string folder = home_ / "Quorvex/";
  const auto before = FolderSnapshot(folder);
  ScopedMount readOnly = ScopedMount::ReadOnly(folder);
  ASSERT_TRUE(readOnly.ok()) << readOnly.error();
  const RunResult run = Run("Micro --laps 1 --seed 5");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("quorvex: The save folder cannot be written (" + folder), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Message: Your progress could not be saved"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Result: "), std::string::npos) << run.output;
  EXPECT_EQ(FolderSnapshot(folder), before);
}

}  // namespace
