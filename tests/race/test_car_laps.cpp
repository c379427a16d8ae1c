// Checkpoint lines, lap counting, the running and grid orders, race types and the finish.
#include "race/race.h"
#include "race_fixture.h"
#include "core/game_types.h"

namespace {

// Each test starts with the three checkpoint lines below. The race clock starts at the current
// GameTime, so every time a test checks is an amount of GameTime added since SetUp.
class LapTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    // Three vertical checkpoint lines across a road along y = 1000, at x = 1000, 2000, 3000.
    Track->l_waylines = {TWayLine{1, 1000, 900, 1000, 1100}, TWayLine{2, 2000, 900, 2000, 1100},
                         TWayLine{3, 3000, 900, 3000, 1100}};
    // Finish times are measured from this moment. In TheLastLapFinishesTheShipWithItsRaceTime,
    // racefinishtime must equal GameTime minus this value.
    Track->racestarttime = GameTime;
  }

  // Moves the ship from x0 to x1 in one update and lets it count lines.
  void Cross(TCar& ship, float x0, float x1) {
    // Setting oldx and x directly makes the segment from (x0, 1000) to (x1, 1000) the move that
    // CheckWayLines tests. Holding y at 1000 keeps that move inside the lines' 900 to 1100 span.
    ship.oldx = x0;
    ship.x = x1;
    ship.oldy = ship.y = 1000;
    ship.CheckWayLines();
  }

  void DriveLap(TCar& ship) {
    Cross(ship, 1500, 2500);
    Cross(ship, 2500, 3500);
    GameTime += 20000;
    Cross(ship, 990, 1010);
  }
};

TEST_F(LapTest, FirstCrossingOfTheStartLineStartsLapZero) {
  TCar& ship = AddShip();
  Cross(ship, 990, 1010);
  EXPECT_EQ(ship.lapscomplete, 0);
  EXPECT_EQ(ship.lastwayline, 1);
  EXPECT_EQ(ship.lapstarttime, GameTime);
}

// The lap time is the 20000 that DriveLap adds to GameTime between two start-line crossings.
// l_laptimes keeps that time as text, and the first lap also becomes the track record.
TEST_F(LapTest, AFullLapCountsWithItsTimeAndSetsTheRecord) {
  TCar& ship = AddShip();
  Cross(ship, 990, 1010);
  DriveLap(ship);
  EXPECT_EQ(ship.lapscomplete, 1);
  EXPECT_EQ(ship.lastlaptime, 20000);
  EXPECT_EQ(ship.bestlaptime, 20000);
  EXPECT_EQ(ship.l_laptimes, std::vector<std::string>{"20000"});
  EXPECT_EQ(Track->laprecord, 20000);
  EXPECT_EQ(Track->lapholder, ship.name);
}

TEST_F(LapTest, ReversingOverTheStartLineRestartsTheTimerWithoutALap) {
  TCar& ship = AddShip();
  Cross(ship, 990, 1010);
  GameTime += 3000;
  Cross(ship, 1010, 990);
  EXPECT_EQ(ship.lapscomplete, 0);
  EXPECT_EQ(ship.lapstarttime, GameTime);
}

TEST_F(LapTest, SkippingACheckpointDoesNotAdvanceAndTheLapDoesNotCount) {
  TCar& ship = AddShip();
  Cross(ship, 990, 1010);
  Cross(ship, 2500, 3500);  // line 3 straight after line 1
  EXPECT_EQ(ship.lastwayline, 1);
  GameTime += 20000;
  Cross(ship, 990, 1010);
  EXPECT_EQ(ship.lapscomplete, 0);
}

// With totallaps at 2, the second DriveLap finishes the ship. The third lap is then ignored.
TEST_F(LapTest, TheLastLapFinishesTheShipWithItsRaceTime) {
  Track->totallaps = 2;
  TCar& ship = AddShip();
  Cross(ship, 990, 1010);
  DriveLap(ship);
  DriveLap(ship);
  EXPECT_EQ(ship.lapscomplete, 2);
  EXPECT_EQ(ship.racefinishtime, GameTime - Track->racestarttime);
  EXPECT_EQ(ship.RaceIsOver(), 1);
  DriveLap(ship);  // laps beyond the race are not counted
  EXPECT_EQ(ship.lapscomplete, 2);
}

// Only the last two ships get positions here. When place 11 completes a lap, place 12 is set to
// damage 100, and totallaps stays at 99 because ten other ships are still racing.
TEST_F(LapTest, EliminatorTakesOutTheLastShipWhenTheSecondLastCompletesALap) {
  RaceType = Race().settings.type = kRaceEliminator;
  Track->totallaps = 99;
  for (int i = 0; i < 12; ++i) AddShip(1000, 1000);
  TCar& secondLast = *TCar::list()[10];
  TCar& last = *TCar::list()[11];
  secondLast.position = 11;
  last.position = 12;
  Cross(secondLast, 990, 1010);
  DriveLap(secondLast);
  EXPECT_FLOAT_EQ(last.damage, 100);
  EXPECT_EQ(Track->totallaps, 99);
}

// On easy the last two go at once, at the third-last ship's lap, while more than three race;
// with three left it is one at a time again. The second-last ship's lap takes nobody then.
struct EasyEliminationCase {
  const char* name;
  // Ships 1 to living race; those after them start with damage 100.
  int living;
  int lapper;  // the place of the ship completing the lap
  int out;     // how many go
};

class EasyEliminatorTest : public LapTest, public testing::WithParamInterface<EasyEliminationCase> {};

// Positions follow list order, 1 to 12, so place p is list index p - 1.
TEST_P(EasyEliminatorTest, TheLastTwoGoWhileTheFieldIsCrowded) {
  const EasyEliminationCase& c = GetParam();
  RaceType = Race().settings.type = kRaceEliminator;
  Difficulty = Race().settings.difficulty = kDifficultyEasy;
  Track->totallaps = 99;
  for (int i = 0; i < 12; ++i) {
    TCar& ship = AddShip(1000, 1000);
    ship.position = i + 1;
    if (i >= c.living) ship.damage = 100;
  }
  TCar& lapper = *TCar::list()[static_cast<size_t>(c.lapper - 1)];
  Cross(lapper, 990, 1010);
  DriveLap(lapper);
  int gone = 0;
  // Counts destroyed ships among the living only; the ships destroyed before the lap are not
  // counted.
  for (int i = 0; i < c.living; ++i) gone += TCar::list()[static_cast<size_t>(i)]->damage >= 100 ? 1 : 0;
  EXPECT_EQ(gone, c.out);
  // The ships taken out must be the last c.out places of the living field.
  for (int i = c.living - c.out; i < c.living; ++i) EXPECT_FLOAT_EQ(TCar::list()[static_cast<size_t>(i)]->damage, 100);
  // Difficulty is shared global state, so it is put back for later tests.
  Difficulty = Race().settings.difficulty = kDifficultyNormal;
}

// Traces: with 12 living, place 10's lap removes places 11 and 12, and place 11's lap removes
// nobody. With 4 living, place 2's lap removes places 3 and 4. With 3 living, place 2 removes
// place 3 and place 1 removes nobody.
INSTANTIATE_TEST_SUITE_P(Easy, EasyEliminatorTest,
                         testing::Values(EasyEliminationCase{"TwelveThirdLastLaps", 12, 10, 2},
                                         EasyEliminationCase{"TwelveSecondLastLaps", 12, 11, 0},
                                         EasyEliminationCase{"FourThirdLastLaps", 4, 2, 2},
                                         EasyEliminationCase{"ThreeSecondLastLaps", 3, 2, 1},
                                         EasyEliminationCase{"ThreeThirdLastLaps", 3, 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// Ten destroyed ships leave two racing. The leader's lap takes out the second ship and cuts
// totallaps to 1, which ends the race for the leader with a finish time.
TEST_F(LapTest, EliminatorWithTwoLeftEndsTheRaceForTheWinner) {
  RaceType = Race().settings.type = kRaceEliminator;
  Track->totallaps = 99;
  TCar& leader = AddShip();
  TCar& second = AddShip();
  for (int i = 0; i < 10; ++i) AddShip().damage = 100;
  leader.position = 1;
  second.position = 2;
  Cross(leader, 990, 1010);
  DriveLap(leader);
  EXPECT_FLOAT_EQ(second.damage, 100);
  EXPECT_EQ(Track->totallaps, 1);
  EXPECT_EQ(leader.RaceIsOver(), 1);
  EXPECT_GT(leader.racefinishtime, 0);
}

// Damage 3 minus the lap's repair of 5 stops at 0 rather than going negative.
TEST_F(LapTest, SurvivalRepairsFivePerLapDownToZero) {
  RaceType = Race().settings.type = kRaceSurvival;
  Track->totallaps = 99;
  TCar& ship = AddShip();
  AddShip();
  ship.damage = 3;
  Cross(ship, 990, 1010);
  DriveLap(ship);
  EXPECT_FLOAT_EQ(ship.damage, 0);
}

// No ship has crossed a line, so UpdatePositionsAll keeps ids 1 to 5 in creation order.
TEST_F(LapTest, ShipsThatHaveNotStartedKeepTheirOrder) {
  for (int i = 0; i < 5; ++i) AddShip();
  TCar::UpdatePositionsAll();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TCar::list()[i]->id, i + 1);
}

TEST_F(LapTest, RunningOrderPutsMoreLapsAndLaterCheckpointsFirstAndTheDestroyedLast) {
  TCar& a = AddShip();
  TCar& b = AddShip();
  TCar& c = AddShip();
  TCar& d = AddShip();
  a.lapscomplete = 0;
  a.lastwayline = 2;
  b.lapscomplete = 1;
  b.lastwayline = 1;
  c.lapscomplete = 1;
  c.lastwayline = 3;
  d.lapscomplete = 2;
  d.damage = 100;
  TCar::UpdatePositionsAll();
  EXPECT_EQ(c.position, 1);
  EXPECT_EQ(b.position, 2);
  EXPECT_EQ(a.position, 3);
  EXPECT_EQ(d.position, 4);
}

// The second ship has no finish time, so FinishRace estimates one between 500 and 2500 after the
// winner's 60000. The wreck keeps time 0 and scores nothing; the 10 and 8 match GetPositionPoints
// for places 1 and 2.
TEST_F(LapTest, FinishRaceEstimatesTimesBehindTheShipAheadAndAwardsPoints) {
  TCar& winner = AddShip();
  TCar& racing = AddShip();
  TCar& wreck = AddShip();
  winner.racefinishtime = 60000;
  winner.lapscomplete = 3;
  racing.lapscomplete = 2;
  wreck.damage = 100;
  FinishRace();
  EXPECT_GE(racing.racefinishtime, 60500);
  EXPECT_LE(racing.racefinishtime, 62500);
  EXPECT_EQ(winner.pts, 10);
  EXPECT_EQ(racing.pts, 8);
  EXPECT_EQ(wreck.pts, 0);
  EXPECT_EQ(wreck.racefinishtime, 0);
}

// Place 0 scores 0, places 1 to 8 score 10, 8, 6, 5, 4, 3, 2, 1, and places 9 to 12 score 0.
TEST(PositionPoints, PlacesScoreTenDownToOneThenNothing) {
  const int expected[] = {0, 10, 8, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0};
  for (int place = 0; place <= 12; ++place) EXPECT_EQ(GetPositionPoints(place), expected[place]) << place;
}

// With compareMode 1, finished ships go first by shorter racefinishtime: c at 40000, then b at
// 50000. Ship a has no finish time, so it comes last even though its position is 1.
TEST_F(LapTest, GridOrderIsFinishingOrderThenPreviousPlace) {
  TCar& a = AddShip();
  TCar& b = AddShip();
  TCar& c = AddShip();
  a.racefinishtime = 0;
  a.position = 1;
  b.racefinishtime = 50000;
  c.racefinishtime = 40000;
  Race().compareMode = 1;
  TCar::SortList();
  EXPECT_EQ(TCar::list()[0], &c);
  EXPECT_EQ(TCar::list()[1], &b);
  EXPECT_EQ(TCar::list()[2], &a);
}

}  // namespace
