// A whole tournament with the races stood in for: the order of its steps, the race number,
// the standings, the result after the last race, and leaving early.
#include "progress/ship_roster.h"
#include "progress/tournament_run.h"
#include "progress/tournament_standings.h"
#include "progress_fixture.h"
#include "race/race.h"
#include "race/race_control.h"
#include "race/race_hooks.h"

namespace {

// Fixture for whole-tournament runs: the default tournaments are loaded, then twelve ships are
// built. Ship 5 is the only one with a controller, so it is the player. Every ship starts with 99
// points, so a test that finds 30 shows that the run resets points before the first race.
class TournamentRunTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    ASSERT_EQ(Load(), 1);
    for (int id = 1; id <= 12; ++id) {
      auto ship = std::make_unique<TCar>();
      ship->id = id;
      ship->name = "Ship" + std::to_string(id);
      ship->controller = id == kPlayer ? 1 : 0;
      ship->pts = 99;  // left over from an earlier tournament
      // The raw pointer is taken with get() before the move. TCar::list() only points at the ship,
      // and CarStore() owns it for the length of the test.
      TCar::list().push_back(ship.get());
      CarStore().push_back(std::move(ship));
    }
  }

  // Each race: the player finishes at playerPlace, the others fill the places in id order.
  TTournamentCalls Racing(const std::vector<int>& playerPlaces) {
    // Starting from Recording() keeps the messages and events recorded. Only the race, the
    // continue screen and the achievements step are replaced.
    TTournamentCalls calls = Recording();
    calls.runRace = [this, playerPlaces](const std::string& track) {
      // The race number is 1-based and indexes playerPlaces, so the vector needs one entry per
      // race of the tournament (three for Micro).
      const int race = Race().hooks.tournamentRaceNumber();
      log_.push_back("race " + std::to_string(race) + " " + track);
      int place = 1;
      for (TCar* ship : TCar::list()) {
        if (ship->id == kPlayer) continue;
        // The computer ships take the free places in id order, skipping the player's. With the
        // player second, ship 1 gets 1 and ship 2 gets 3.
        if (place == playerPlaces[race - 1]) ++place;
        ship->pts += GetPositionPoints(place++);
      }
      TCar::SelectById(kPlayer)->pts += GetPositionPoints(playerPlaces[race - 1]);
    };
    calls.waitForContinue = [this](bool celebrate) { log_.push_back(celebrate ? "celebrate" : "continue"); };
    calls.updateAchievements = [this] { log_.push_back("achievements"); };
    return calls;
  }

  // The player is in the middle of the ids, so standings sorted by points differ from the list's
  // order.
  static constexpr int kPlayer = 5;
  std::vector<std::string> log_;
};

// Each race but the last is followed by "continue". The last is followed by "celebrate" for a
// gold, and the achievements come once at the end.
TEST_F(TournamentRunTest, RacesInOrderThenTheResultAndTheAchievements) {
  RunTournament(*TTournament::Find("Micro"), Racing({1, 1, 1}));
  EXPECT_EQ(log_, (std::vector<std::string>{"race 1 T1", "continue", "race 2 T2", "continue", "race 3 T3",
                                            "celebrate", "achievements"}));
  EXPECT_EQ(TCar::SelectById(kPlayer)->pts, 30) << "points start from nothing";
  // The race-number hook is empty after the run, so it only exists while a tournament is running.
  EXPECT_FALSE(Race().hooks.tournamentRaceNumber) << "the race number is the tournament's only";
}

// Three wins with every point: the special medal, the next tournament on easy alone, and the
// next ship group, each announced once.
TEST_F(TournamentRunTest, WinningEveryRaceStoresTheSpecialMedalAndUnlocks) {
  RunTournament(*TTournament::Find("Micro"), Racing({1, 1, 1}));
  EXPECT_EQ(messages_, (std::vector<std::string>{"CMESSAGE_CONGRATSSPECIAL", "CMESSAGE_TOURNAMENTUNLOCKED",
                                                 "CMESSAGE_SHIPSUNLOCKED"}));
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), kTournamentSpecial);
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), kTournamentOpen);
  EXPECT_EQ(TournamentState("Infra", kDifficultyNormal), kTournamentLocked);
  // Ships 1 to 6 are unlocked and 7 to 12 stay locked.
  EXPECT_EQ(ShipLocks(), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
}

// Race 1: the player is second with 8 and ship 1 wins with 10. Races 2 and 3: the player wins with
// 10 each and ship 1 is second with 8 each. That gives 28 against 26, a win short of the 30 the
// special medal needs.
TEST_F(TournamentRunTest, TheStandingsDecideTheMedalNotTheLastRace) {
  // 8 + 10 + 10 = 28 against the winner of race 1's 10 + 8 + 8 = 26: gold without the special.
  RunTournament(*TTournament::Find("Micro"), Racing({2, 1, 1}));
  EXPECT_EQ(messages_.front(), "CMESSAGE_CONGRATSGOLD");
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), 1);
}

TEST_F(TournamentRunTest, BronzeOpensTheNextTournamentButNoShips) {
  RunTournament(*TTournament::Find("Micro"), Racing({3, 3, 3}));
  EXPECT_EQ(messages_, (std::vector<std::string>{"CMESSAGE_CONGRATSBRONZE", "CMESSAGE_TOURNAMENTUNLOCKED"}));
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), 3);
  EXPECT_EQ(ShipLocked(4), 1);
  // The log reads race 1, continue, race 2, continue, race 3, so index 5 is the screen after the
  // last race.
  EXPECT_EQ(log_[5], "continue") << "only a gold is celebrated";
}

TEST_F(TournamentRunTest, TheStandingsScreensAnswerIsThePlayersPlace) {
  TTournamentCalls calls = Racing({1, 1, 1});
  int shown = 0;
  // The stub answers 1 twice and then 2. With one call per race, only the answer after the last
  // race decides the stored standing, so three race wins still store silver.
  calls.showStandings = [&shown] { return ++shown == 3 ? 2 : 1; };
  RunTournament(*TTournament::Find("Micro"), calls);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), 2);
  EXPECT_EQ(messages_.front(), "CMESSAGE_CONGRATSSILVER");
}

// The pause menu's quit sets RaceType to 0 inside the second race: nothing more happens and
// nothing is stored, but the achievements are still written.
TEST_F(TournamentRunTest, LeavingTheSecondRaceStoresNothing) {
  TTournamentCalls calls = Racing({1, 1, 1});
  const auto race = calls.runRace;
  // The wrapper runs the real stub first, then quits as the pause menu would. The run notices
  // RaceType after the race, so no continue screen is logged.
  calls.runRace = [race](const std::string& track) {
    race(track);
    if (track == "T2") RaceType = kRaceNone;
  };
  RunTournament(*TTournament::Find("Micro"), calls);
  EXPECT_EQ(log_, (std::vector<std::string>{"race 1 T1", "continue", "race 2 T2", "achievements"}));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(TournamentState("Micro", kDifficultyEasy), kTournamentOpen);
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), kTournamentLocked);
  EXPECT_EQ(ShipLocked(4), 1);
}

TEST_F(TournamentRunTest, AllShipsUnlockedIsTestedAfterEachRace) {
  // With the other three groups unlocked beforehand, every ship is open while the tournament runs.
  // Event 5 then fires once for each of the three races.
  for (const char* group : {"Infra", "Gamma", "Super"}) UnlockShipGroup(group, nullptr);
  RunTournament(*TTournament::Find("Micro"), Racing({4, 4, 4}));
  EXPECT_EQ(std::count(events_.begin(), events_.end(), 5), 3);
}

TEST_F(TournamentRunTest, StandingsListEveryShipByPointsWithThePlayerMarked) {
  // Ship 1 wins every race, 3 × 10 = 30. The player is second every race, 3 × 8 = 24.
  RunTournament(*TTournament::Find("Micro"), Racing({2, 2, 2}));
  const std::vector<StandingRow> rows = TournamentStandings();
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0].name, "Ship1");
  EXPECT_EQ(rows[0].points, 30);
  EXPECT_EQ(rows[1].name, "Ship5");
  EXPECT_EQ(rows[1].human, 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].place, static_cast<int>(i) + 1);
    if (i > 0) {
      EXPECT_LE(rows[i].points, rows[i - 1].points);
    }
    EXPECT_EQ(rows[i].human, i == 1 ? 1 : 0);
  }
  EXPECT_EQ(PlayerStanding(rows), 2);
  EXPECT_EQ(PlayerPoints(), 24);
}

// No tournament has run, so no ship has a human controller and every ship still has 99 points. The
// standing falls back to the row count, 12, and the points fall back to 0.
TEST_F(TournamentRunTest, WithoutAPlayersShipTheStandingIsTheLastPlace) {
  TCar::SelectById(kPlayer)->controller = 0;
  EXPECT_EQ(PlayerStanding(TournamentStandings()), 12);
  EXPECT_EQ(PlayerPoints(), 0);
}

}  // namespace
