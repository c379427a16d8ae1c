// --tournament run in-process: the ships are drawn for the grid once, before the first race,
// as the ship screen's Race! does; every later race starts from the last one's results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "core/game_db.h"
#include "core/game_state.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_hooks.h"
#include "shell/command_line.h"
#include "shell/headless_tournament.h"
#include "shell/start_up.h"
#include "headless_game_fixture.h"
#include "support/temp_folder.h"
#include "track/track.h"

namespace {

class HeadlessTournamentRun : public HeadlessGame {
 protected:
  void SetUp() override {
    options_.headless = true;
    options_.seed = 3;
    options_.tournament = "Micro";
    options_.race.difficulty = 1;
    options_.race.laps = 1;
    StartGame(options_);
  }
  void TearDown() override {
    Race().hooks.startSignal = nullptr;
    HeadlessGame::TearDown();
  }
  CommandLineOptions options_;
};

TEST_F(HeadlessTournamentRun, TheShipsAreDrawnOnceForTheWholeTournament) {
  std::vector<std::map<int, int>> draws;
  Race().hooks.startSignal = [&draws] {
    std::map<int, int> draw;
    for (const TCar* ship : TCar::list()) draw[ship->id] = ship->randno;
    draws.push_back(draw);
  };
  ASSERT_EQ(RunTournamentCommand(options_), 0);
  ASSERT_EQ(draws.size(), 3u) << "one start signal a race";
  EXPECT_EQ(draws[1], draws[0]);
  EXPECT_EQ(draws[2], draws[0]);
}

}  // namespace
