// The sync test through the built program: whole races of every type, run with every step's
// last eight steps run again from the saved race, end as they end without it.
#include <gtest/gtest.h>

#include <string>

#include "support/run_game.h"

namespace {

std::string Table(const std::string& output) {
  const size_t start = output.find("Place ");
  const size_t end = output.find("sync test:");
  return start == std::string::npos ? std::string() : output.substr(start, end == std::string::npos ? end : end - start);
}

struct TCheckedRace {
  const char* name;
  const char* args;
};

class SyncTestProgram : public testing::TestWithParam<TCheckedRace> {
 protected:
  TempFolder home_;
};

TEST_P(SyncTestProgram, AWholeRaceHasNoMismatchAndTheSameResults) {
  const std::string race = std::string("--headless --race Qatt --difficulty hard --seed 12 ") + GetParam().args;
  const RunResult checked = RunGame(race + " --sync-test 8", home_);
  ASSERT_EQ(checked.status, 0) << checked.output;
  EXPECT_NE(checked.output.find(" steps, 0 mismatches\n"), std::string::npos) << checked.output;
  const RunResult plain = RunGame(race, home_);
  ASSERT_EQ(plain.status, 0) << plain.output;
  EXPECT_EQ(Table(checked.output), Table(plain.output));
}

// Survival runs past sudden death; a scripted player and a race of two drive people's ships.
const TCheckedRace kRaces[] = {
    {"NormalTwoLaps", "--type normal --laps 2"},
    {"Eliminator", "--type eliminator"},
    {"Survival", "--type survival"},
    {"NovicePlayer", "--type normal --laps 1 --driver novice"},
    {"TwoPlayersEliminator", "--type eliminator --players 2 --driver steady"},
};

INSTANTIATE_TEST_SUITE_P(RaceTypes, SyncTestProgram, testing::ValuesIn(kRaces),
                         [](const testing::TestParamInfo<TCheckedRace>& race) { return std::string(race.param.name); });

}  // namespace
