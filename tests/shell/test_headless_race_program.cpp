// The headless race runner as a script uses it: whole races on the built-in tracks, each
// type and difficulty, the same output for the same seed, and clear errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_game.h"

namespace {

struct Row {
  int place = 0;
  std::string name, time, best;
  int laps = 0, points = 0, kills = 0, shots = 0;
};

// The table's ship lines, in order; the heading line is checked and skipped.
std::vector<Row> ParseTable(const std::string& output) {
  std::vector<Row> rows;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Place", 0) == 0 || line.rfind("quorvex:", 0) == 0) continue;
    std::istringstream fields(line);
    Row row;
    if (fields >> row.place >> row.name >> row.time >> row.best >> row.laps >> row.points >> row.kills >> row.shots) {
      rows.push_back(row);
    }
  }
  return rows;
}

bool IsLongTime(const std::string& text) {
  return text.size() == 9 && text[2] == ':' && text[5] == ':';
}

class HeadlessRace : public testing::Test {
 protected:
  RunResult Race(const std::string& args) { return RunGame("--headless " + args, home_); }
  TempFolder home_;
};

struct RaceCase {
  const char* track;
  const char* type;
  const char* difficulty;
};

class HeadlessRaceTable : public HeadlessRace, public testing::WithParamInterface<RaceCase> {};

TEST_P(HeadlessRaceTable, EndsWithACompleteConsistentTable) {
  const RaceCase& c = GetParam();
  const RunResult run = Race(std::string("--race ") + c.track + " --type " + c.type + " --difficulty " +
                             c.difficulty + " --laps 2 --seed 11");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<Row> rows = ParseTable(run.output);
  ASSERT_EQ(rows.size(), 12u) << run.output;
  int finished = 0, points = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].place, static_cast<int>(i) + 1);
    const bool hasTime = IsLongTime(rows[i].time);
    EXPECT_TRUE(hasTime || rows[i].time == "Eliminated" || rows[i].time == "Racing") << rows[i].time;
    // Finished ships come first, each no faster than the one before it.
    if (hasTime) {
      EXPECT_EQ(finished, static_cast<int>(i)) << run.output;
      if (i > 0) {
        EXPECT_GE(rows[i].time, rows[i - 1].time);
      }
      ++finished;
    }
    points += rows[i].points;
  }
  if (std::string(c.type) == "normal") {
    EXPECT_GE(finished, 1) << run.output;
    EXPECT_GT(points, 0);
    EXPECT_EQ(rows[0].laps, 2);
  } else {
    // The last ships may go down together (a wreck's blast): then nobody wins and nobody scores.
    EXPECT_EQ(points > 0, finished > 0) << run.output;
    // Decided by elimination: every other ship was eliminated, or lasted the full 99 laps.
    for (size_t i = 1; i < rows.size(); ++i) {
      EXPECT_TRUE(rows[i].time == "Eliminated" || rows[i].laps == 99) << run.output;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    TypesAndDifficulties, HeadlessRaceTable,
    testing::Values(RaceCase{"Ruze", "normal", "easy"}, RaceCase{"Ruze", "normal", "normal"},
                    RaceCase{"Ruze", "normal", "hard"}, RaceCase{"Test_Track", "normal", "normal"},
                    RaceCase{"Ruze", "eliminator", "normal"}, RaceCase{"Test_Track", "eliminator", "hard"},
                    RaceCase{"Test_Track", "survival", "normal"}, RaceCase{"Test_Track", "survival", "hard"}),
    [](const auto& param) {
      return std::string(param.param.track) + "_" + param.param.type + "_" + param.param.difficulty;
    });

TEST_F(HeadlessRace, TheSameSeedGivesTheSameTableByteForByte) {
  const RunResult first = Race("--race Ruze --laps 3 --seed 7");
  const RunResult second = Race("--race Ruze --laps 3 --seed 7");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output, second.output);
  const RunResult other = Race("--race Ruze --laps 3 --seed 8");
  EXPECT_NE(first.output, other.output);
}

TEST_F(HeadlessRace, EasyIsClearlySlowerThanHard) {
  const std::vector<Row> easy = ParseTable(Race("--race Ruze --laps 2 --difficulty easy --seed 3").output);
  const std::vector<Row> hard = ParseTable(Race("--race Ruze --laps 2 --difficulty hard --seed 3").output);
  ASSERT_FALSE(easy.empty());
  ASSERT_FALSE(hard.empty());
  EXPECT_GT(easy[0].best, hard[0].best);
  EXPECT_GT(easy[0].time, hard[0].time);
}

TEST_F(HeadlessRace, BadTrackOrValuesGiveOneLineAndStatusTwo) {
  const char* bad[] = {"--race NoSuchTrack",          "--race Ruze --laps 0",     "--race Ruze --type sprint",
                       "--race Ruze --difficulty insane", "--race Ruze --laps x",     "--race ../../etc/passwd",
                       "--race Ruze --players 3",      "--tournament Micro --players 2"};
  for (const char* args : bad) {
    const RunResult run = Race(args);
    EXPECT_EQ(run.status, 2) << args << ": " << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << args << ": " << run.output;
  }
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A scripted player drives ship 1 through its controls; the race is the same for the same
// seed, its row is marked, and what became of it is printed below the table.
TEST_F(HeadlessRace, AScriptedPlayerRacesTheSameRaceForTheSameSeed) {
  for (const char* driver : {"novice", "standing", "steady"}) {
    const std::string args = std::string("--race Ruze --laps 2 --seed 5 --driver ") + driver;
    const RunResult first = Race(args);
    const RunResult second = Race(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output, second.output) << driver;
    EXPECT_EQ(Count(first.output, "<- player"), 1u) << first.output;
    EXPECT_EQ(Count(first.output, "Player: "), 1u) << first.output;
    EXPECT_EQ(Count(first.output, "Race time: "), 1u) << first.output;
    const std::vector<Row> rows = ParseTable(first.output);
    ASSERT_EQ(rows.size(), 12u) << first.output;
    // The scripted ship really raced: it completed laps under its own controls, or it was
    // destroyed trying (then the line below the table says so).
    const bool destroyed = first.output.find("destroyed in lap") != std::string::npos;
    const size_t marked = first.output.find("<- player");
    const size_t lineStart = first.output.rfind('\n', marked) + 1;
    std::istringstream line(first.output.substr(lineStart, marked - lineStart));
    Row mine;
    line >> mine.place >> mine.name >> mine.time >> mine.best >> mine.laps;
    EXPECT_TRUE(destroyed || mine.laps == 2) << driver << "\n" << first.output;
  }
}

// The line of the row marked with mark ("<- P1"), parsed; place 0 when no row has it.
Row MarkedRow(const std::string& output, const std::string& mark) {
  const size_t marked = output.find(mark);
  if (marked == std::string::npos) return Row{};
  const size_t lineStart = output.rfind('\n', marked) + 1;
  std::istringstream line(output.substr(lineStart, marked - lineStart));
  Row row;
  line >> row.place >> row.name >> row.time >> row.best >> row.laps;
  return row;
}

// Both people's ships race under the computer driver, each row marked with its player;
// player 2 takes the ship after player 1's unless --ship2 names one.
TEST_F(HeadlessRace, TwoPlayersRaceWithBothRowsMarked) {
  const RunResult two = Race("--race Ruze --players 2 --ship 4 --laps 2 --seed 6");
  ASSERT_EQ(two.status, 0) << two.output;
  ASSERT_EQ(ParseTable(two.output).size(), 12u) << two.output;
  EXPECT_EQ(Count(two.output, "<- P1"), 1u) << two.output;
  EXPECT_EQ(Count(two.output, "<- P2"), 1u) << two.output;
  EXPECT_EQ(Count(two.output, "<- player"), 0u) << two.output;
  const Row first = MarkedRow(two.output, "<- P1"), second = MarkedRow(two.output, "<- P2");
  EXPECT_NE(first.name, second.name);
  for (const Row& row : {first, second}) {
    EXPECT_EQ(row.laps, 2) << "driven home by the computer\n" << two.output;
    EXPECT_TRUE(IsLongTime(row.time)) << two.output;
  }
  // Ship 4's and ship 5's names, as a race of one on each shows them.
  const RunResult alone4 = Race("--race Ruze --driver steady --ship 4 --laps 1 --seed 5");
  const RunResult alone5 = Race("--race Ruze --driver steady --ship 5 --laps 1 --seed 5");
  EXPECT_EQ(first.name, MarkedRow(alone4.output, "<- player").name);
  EXPECT_EQ(second.name, MarkedRow(alone5.output, "<- player").name);
  // A scripted player in player 1's seat, the computer in player 2's, player 2 on ship 9.
  const RunResult scripted = Race("--race Ruze --players 2 --ship 4 --ship2 9 --driver steady --laps 2 --seed 6");
  ASSERT_EQ(scripted.status, 0) << scripted.output;
  EXPECT_EQ(MarkedRow(scripted.output, "<- P1").name, first.name);
  EXPECT_NE(MarkedRow(scripted.output, "<- P2").name, second.name);
  EXPECT_EQ(MarkedRow(scripted.output, "<- P2").laps, 2) << scripted.output;
  EXPECT_EQ(Count(scripted.output, "Player: " + first.name), 1u) << scripted.output;
}

// A driver plays a --race (in a window or headless); a time trial, which ends only when the
// player leaves it, is never run headless.
TEST_F(HeadlessRace, ADriverOnlyPlaysARaceAndATimeTrialOnlyInAWindow) {
  const char* bad[] = {"--race Ruze --driver expert", "--driver novice", "--tournament Micro --driver novice",
                       "--race Ruze --type timetrial --driver steady"};
  for (const char* args : bad) {
    const RunResult run = Race(args);
    EXPECT_EQ(run.status, 2) << args << ": " << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << args << ": " << run.output;
  }
}

// In debug mode every destroyed ship is named in the log with what destroyed it, and the
// scripted player's summary agrees with the log.
TEST_F(HeadlessRace, TheLogNamesEveryDestructionWithItsCause) {
  home_.Write("Quorvex/Settings/Settings.ini", "debug=1\n");
  const RunResult run = Race("--race Test_Track --type survival --seed 3 --driver novice");
  ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
  std::istringstream in(run.output);
  std::string line;
  size_t logged = 0, summarised = 0;
  const char* causes[] = {"wall", "ship", "terrain", "elimination", "sudden death", "cannon", "laser", "plasma",
                          "missile", "mine", "bomb"};
  while (std::getline(in, line)) {
    if (line.rfind("Destroyed: ", 0) != 0) continue;
    if (line.find(" in lap ") != std::string::npos) {
      ++summarised;
      continue;
    }
    ++logged;
    std::string cause = line.substr(line.rfind(" by ") + 4);
    while (!cause.empty() && std::isspace(static_cast<unsigned char>(cause.back()))) cause.pop_back();
    EXPECT_TRUE(std::find(std::begin(causes), std::end(causes), cause) != std::end(causes)) << line;
  }
  EXPECT_GE(logged, 10u) << "a survival race ends with one ship left";
  EXPECT_EQ(logged, summarised);
}

}  // namespace

// The computer drivers' random off spells hang on the clock's reading modulo the ship's
// number; a headless clock that read only whole steps gave them to odd ships alone.
TEST_F(HeadlessRace, EvenNumberedShipsHaveOffSpellsAsOddOnesDo) {
  home_.Write("Quorvex/Settings/Settings.ini", "debug=1\n");
  const RunResult result = Race("--race Test_Track --laps 40 --seed 11");
  ASSERT_EQ(result.status, 0) << result.output.substr(0, 2000);
  std::map<int, int> spells;
  std::istringstream in(result.output);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Random spell:", 0) == 0) ++spells[std::stoi(line.substr(13))];
  }
  // A spell is rare (one chance in 5000 times the ship's number each step), so the ships are
  // counted by kind. Ship 1 can never have one: every reading is 0 modulo 1.
  int odd = 0, even = 0;
  for (int ship = 2; ship <= 12; ++ship) (ship % 2 ? odd : even) += spells[ship];
  EXPECT_GT(odd, 0);
  EXPECT_GT(even, 0);
}
