// The driving step: speed caps, braking and reversing, heading wrap, surfaces, destruction.
#include <cmath>

#include "race/race.h"
#include "race/seats.h"
#include "platform/input_events.h"
#include "race/geometry.h"
#include "platform/input.h"
#include "race_fixture.h"

namespace {

class DrivingTest : public RaceTest {
 protected:
  // Runs the driving step n times with a fixed throttle, as the controls would set it.
  void Drive(TCar& ship, int gassing, int n) {
    for (int i = 0; i < n; ++i) {
      ship.oldx = ship.x;
      ship.oldy = ship.y;
      ship.controller = kMaxPeople + 1;  // nobody's: no control input, the throttle stays as set
      ship.gassing = gassing;
      ship.Update();
    }
  }
};

TEST_F(DrivingTest, TopSpeedIsApproachedButNeverExceeded) {
  TCar& ship = AddShip();
  ship.accel = 0.2;  // enough thrust that friction alone would settle above the top speed
  float highest = 0;
  for (int i = 0; i < 2000; ++i) {
    Drive(ship, 1, 1);
    highest = std::max(highest, ship.speed);
  }
  EXPECT_LE(highest, ship.topspeed);
  EXPECT_GT(ship.speed, ship.topspeed * 0.9);
}

TEST_F(DrivingTest, FullBoostRaisesTheCapToFortyTwoPercentAboveTopSpeed) {
  TCar& ship = AddShip();
  ship.speed = 100;
  ship.kers = 200;
  Drive(ship, 1, 1);
  EXPECT_NEAR(ship.speed, ship.topspeed * 1.4 * 1.05, 1e-4);
}

TEST_F(DrivingTest, BrakingFromRestReversesToFourTenthsOfTopSpeed) {
  TCar& ship = AddShip();
  Drive(ship, -1, 3000);
  EXPECT_NEAR(ship.speed, -0.4 * ship.topspeed, 1e-3);
}

TEST_F(DrivingTest, BrakeWinsWhenThePlayerHoldsAccelerateAndBrake) {
  for (int c = 0; c < kControlCount; ++c) Controls[c] = kDefaultControls[c];
  TCar& ship = AddShip(1000, 1000, 1);
  ship.speed = 5;
  EmitInputEvent({kEventKeyDown, Controls[2], 0, 0});
  EmitInputEvent({kEventKeyDown, Controls[3], 0, 0});
  ship.Update();
  EmitInputEvent({kEventKeyUp, Controls[2], 0, 0});
  EmitInputEvent({kEventKeyUp, Controls[3], 0, 0});
  EXPECT_EQ(ship.gassing, -1);
  EXPECT_LT(ship.speed, 5);
}

TEST_F(DrivingTest, HeadingJustBelowFullTurnWrapsToASmallNegativeAngle) {
  TCar& ship = AddShip();
  ship.direction = 359.5f;
  Drive(ship, 0, 1);
  EXPECT_FLOAT_EQ(ship.direction, -0.5f);
}

struct SurfaceCase {
  const char* name;
  uint32_t colour;
  int raceType;
  int terrain;
  bool repairs;
};

class SurfaceTest : public DrivingTest, public testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceTest, PatternColourGivesTerrainAndPitRepair) {
  const SurfaceCase& c = GetParam();
  RaceType = Race().settings.type = c.raceType;
  SetSurface(c.colour);
  TCar& ship = AddShip();
  ship.damage = 50;
  Drive(ship, 1, 2);
  EXPECT_EQ(ship.terrain, c.terrain);
  if (c.repairs) {
    EXPECT_LT(ship.damage, 50);
  } else if (c.terrain != 0) {
    EXPECT_EQ(ship.damage, 50);
  }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceTest,
                         testing::Values(SurfaceCase{"Road", kRoad, 1, 1, false},
                                         SurfaceCase{"RedKerb", 0xFFFF0000u, 1, 1, false},
                                         SurfaceCase{"PitLane", kPitGreen, 1, 2, true},
                                         SurfaceCase{"PitLaneInEliminator", kPitGreen, 3, 1, false},
                                         SurfaceCase{"PitLaneInSurvival", kPitGreen, 4, 1, false},
                                         SurfaceCase{"Gravel", kOffTrack, 1, 0, false},
                                         SurfaceCase{"OtherColour", 0xFF123456u, 1, 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DrivingTest, GravelDamagesTheShip) {
  SetSurface(kOffTrack);
  TCar& ship = AddShip();
  Drive(ship, 1, 10);
  EXPECT_GT(ship.damage, 0);
}

TEST_F(DrivingTest, DestroyedShipStopsWhereItIs) {
  TCar& ship = AddShip();
  ship.speed = 8;
  ship.damage = 100;
  Drive(ship, 1, 3);
  EXPECT_FLOAT_EQ(ship.speed, 0);
  EXPECT_FLOAT_EQ(ship.x, 1000);
}

TEST_F(DrivingTest, NothingMovesDuringTheStartSequence) {
  Track->racestatus = 0;
  TCar& ship = AddShip();
  ship.speed = 5;
  Drive(ship, 1, 10);
  EXPECT_FLOAT_EQ(ship.x, 1000);
}

TEST_F(DrivingTest, TerrainOfARotatedTileFollowsTheTurn) {
  // The left half of the pattern is road, the right half gravel.
  SetSurface(kOffTrack);
  TPixmap& pattern = *Track->tileset->tracktile_array[0]->imgpat;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 128; ++x) pattern.WritePixel(x, y, kRoad);
  }
  EXPECT_EQ(TCar::GetTerrain(1, 10, 100), 1);
  EXPECT_EQ(TCar::GetTerrain(1, 250, 100), 0);
  // Turned a quarter, the pattern's left half lies along the top of the cell.
  Track->tile_level[1][0][0].rotation = 90;
  EXPECT_EQ(TCar::GetTerrain(1, 100, 10), 1);
  EXPECT_EQ(TCar::GetTerrain(1, 100, 250), 0);
}

TEST_F(DrivingTest, TerrainOutsideTheGridIsClampedAndEmptyCellsAreOffTrack) {
  EXPECT_EQ(TCar::GetTerrain(1, -500, -500), 1);
  EXPECT_EQ(TCar::GetTerrain(1, 1e6f, 1e6f), 1);
  Track->tile_level[1][2][2].id = -1;
  EXPECT_EQ(TCar::GetTerrain(1, 2 * 256 + 5, 2 * 256 + 5), 0);
}

// Each person's ship that is done is handed to the computer once, from the racing line's
// first point: in a race of two the second to finish too (one flag for the race once skipped
// it, and its ship headed for wherever the person had left it).
TEST_F(DrivingTest, EachFinishedPlayerIsDrivenHomeFromTheLinesFirstPoint) {
  for (int i = 1; i <= 10; ++i) Track->l_waypoints[0].push_back(TWayPoint{i, 1000 + i * 300, 1000});
  TCar& first = AddShip(1000, 1000, 1);
  TCar& second = AddShip(1000, 1100, 2);
  for (TCar* player : {&first, &second}) {
    player->lapscomplete = Track->totallaps;
    player->speed = 5;
    player->nextwp = &Track->l_waypoints[0][6];
    player->Update();
  }
  for (TCar* player : {&first, &second}) {
    EXPECT_TRUE(player->handedover);
    ASSERT_NE(player->nextwp, nullptr);
    EXPECT_EQ(player->nextwp->id, 1);
    EXPECT_DOUBLE_EQ(player->limitspeed, 0.985);
    EXPECT_EQ(player->gassing, 1);
  }
  EXPECT_EQ(first.controller, 1);  // still the players' ships
  EXPECT_EQ(second.controller, 2);
}

// A headless tournament: the computer steers the player's ship from the start, and the ship
// stays the player's; without the switch and without controls it would sit on the grid.
TEST_F(DrivingTest, TheComputerDrivesThePlayersShipWhileAskedTo) {
  for (const int computerDrives : {0, 1}) {
    TearDown();
    SetUp();
    for (int i = 1; i <= 10; ++i) Track->l_waypoints[0].push_back(TWayPoint{i, 1000 + i * 300, 1000});
    TCar& player = AddShip(1000, 1000, 1);
    SetSeatHands(1, computerDrives ? TSeatHands::Computer : TSeatHands::Own);
    player.Update();
    EXPECT_EQ(player.gassing, computerDrives) << computerDrives;
    EXPECT_TRUE(player.IsHuman());
  }
  Race().seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
}

// Controller 2 is a human too, at player 2's own keys.
TEST_F(DrivingTest, PlayerTwosShipDrivesByPlayerTwosKeys) {
  TCar& second = AddShip(1000, 1000, 2);
  InputStore().OnEvent({kEventKeyDown, Controls2[kControlAccelerate], 0, 0});
  second.Update();
  EXPECT_EQ(second.gassing, 1);
  InputStore().OnEvent({kEventKeyUp, Controls2[kControlAccelerate], 0, 0});
  InputStore().OnEvent({kEventKeyDown, Controls[kControlAccelerate], 0, 0});
  second.Update();
  EXPECT_EQ(second.gassing, 0) << "player 1's key is not player 2's";
  InputStore().OnEvent({kEventKeyUp, Controls[kControlAccelerate], 0, 0});
}

// The assist: off the road a person's ship is eased towards its line, at most a third of what
// holding a side gives; on the road, without the assist, or for the computer's ships, nothing.
struct AssistCase {
  const char* name;
  bool assist;
  uint32_t surface;
  int controller;
  // The turn as a share of a full left lock (negative: to the left, towards the line).
  float share;
};

class AssistTest : public DrivingTest, public testing::WithParamInterface<AssistCase> {
 protected:
  void TearDown() override {
    Race().settings.assist = false;
    DrivingTest::TearDown();
  }
  // The ship stands 400 below the line and faces along it: the line's point ahead is 53
  // degrees to its left, beyond the angle of the assist's full pull.
  float TurnOnce(bool assist, uint32_t surface, int controller, bool holdLeft) {
    TearDown();
    SetUp();
    for (int i = 1; i <= 10; ++i) Track->l_waypoints[0].push_back(TWayPoint{i, 1000 + i * 300, 1000});
    Race().settings.assist = assist;
    SetSurface(surface);
    for (int c = 0; c < kControlCount; ++c) Controls[c] = kDefaultControls[c];
    TCar& ship = AddShip(1000, 1400, controller);
    ship.nextwp = &Track->l_waypoints[0][0];
    if (holdLeft) EmitInputEvent({kEventKeyDown, Controls[kControlLeft], 0, 0});
    ship.Update();
    if (holdLeft) EmitInputEvent({kEventKeyUp, Controls[kControlLeft], 0, 0});
    return ship.direction > 180 ? ship.direction - 360 : ship.direction;
  }
};

TEST_P(AssistTest, PullsTowardsTheLineOnlyOffTheRoad) {
  const AssistCase& c = GetParam();
  const float fullLeft = TurnOnce(false, kRoad, 1, true);
  ASSERT_LT(fullLeft, 0);
  EXPECT_NEAR(TurnOnce(c.assist, c.surface, c.controller, false) / fullLeft, c.share, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Assist, AssistTest,
                         testing::Values(AssistCase{"OffTheRoad", true, kOffTrack, 1, 1.0f / 3},
                                         AssistCase{"PlayerTwoOffTheRoad", true, kOffTrack, 2, 1.0f / 3},
                                         AssistCase{"OnTheRoad", true, kRoad, 1, 0},
                                         AssistCase{"InThePitLane", true, kPitGreen, 1, 0},
                                         AssistCase{"Without", false, kOffTrack, 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// The player always wins: holding the other way against the pull still turns that way.
TEST_F(AssistTest, ThePlayerSteersAgainstThePull) {
  TurnOnce(true, kOffTrack, 1, false);
  TCar& ship = *TCar::list().front();
  const float before = ship.direction;
  EmitInputEvent({kEventKeyDown, Controls[kControlRight], 0, 0});
  ship.Update();
  EmitInputEvent({kEventKeyUp, Controls[kControlRight], 0, 0});
  EXPECT_GT(ship.direction - before + (ship.direction < before - 180 ? 360 : 0), 0);
}

// Heading for the ground at speed, the pull starts before the ground has the ship; with
// road all the way ahead there is nothing to pull for.
TEST_F(AssistTest, PullsAsTheShipIsAboutToLeaveTheRoad) {
  for (const bool groundAhead : {false, true}) {
    TearDown();
    SetUp();
    Race().settings.assist = true;
    if (groundAhead) {
      TPixmap& pattern = *Track->tileset->tracktile_array[0]->imgpat;
      for (int y = 0; y < 256; ++y) {
        for (int x = 128; x < 256; ++x) pattern.WritePixel(x, y, kOffTrack);
      }
    }
    // The line runs below the ship: the point after the nearest is down and to the right.
    for (int i = 1; i <= 10; ++i) Track->l_waypoints[0].push_back(TWayPoint{i, 100 + (i - 1) * 300, 400});
    TCar& ship = AddShip(60, 100, 1);
    ship.speed = 5;
    ship.Update();
    EXPECT_EQ(ship.terrain, 1);
    if (groundAhead) {
      EXPECT_GT(ship.direction, 0) << "turned towards the line";
    } else {
      EXPECT_FLOAT_EQ(ship.direction, 0);
    }
  }
}

TEST(TerrainNames, EachSurfaceHasItsName) {
  EXPECT_EQ(TCar::GetTerrainString(0), "Blank");
  EXPECT_EQ(TCar::GetTerrainString(1), "Tarmac");
  EXPECT_EQ(TCar::GetTerrainString(2), "PitLane");
  EXPECT_EQ(TCar::GetTerrainString(5), "");
}

TEST_F(RaceTest, SelectHumanCarFallsBackToShipOne) {
  AddShip();
  TCar& second = AddShip();
  std::swap(TCar::list()[0], TCar::list()[1]);
  EXPECT_EQ(TCar::SelectHumanCar()->id, 1);
  EXPECT_EQ(TCar::SelectPlayerCar(), nullptr);  // no fall-back when nobody plays
  second.controller = 1;
  EXPECT_EQ(TCar::SelectHumanCar(), &second);
  EXPECT_EQ(TCar::SelectPlayerCar(), &second);
}

}  // namespace
