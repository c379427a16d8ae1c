// The wrong-way warning: when a ship counts as going the wrong way, whose seat is warned and
// after how long, that it goes once the ship turns round, and that it leaves the race alone.
#include <gtest/gtest.h>

#include "locale/locale.h"
#include "race/race_state.h"
#include "race/screen_message.h"
#include "race/seats.h"
#include "race/wrong_way.h"
#include "race_fixture.h"

namespace {

class WrongWay : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    // The racing line runs along +x, then down.
    Track->l_waypoints[0] = {{1, 1000, 1000}, {2, 2000, 1000}, {3, 3000, 1000}, {4, 3000, 2000}};
    Race().seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
    TScreenMessage::ClearAll();
  }
  void TearDown() override {
    TScreenMessage::ClearAll();
    Race().seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
    RaceTest::TearDown();
  }
  // The ship's last step: from (x, y) by (dx, dy) at the speed.
  static void Moved(TCar& ship, float x, float y, float dx, float dy, float speed) {
    ship.oldx = x;
    ship.oldy = y;
    ship.x = x + dx;
    ship.y = y + dy;
    ship.speed = speed;
  }
  static int Warnings() {
    int shown = 0;
    for (const TScreenMessage& message : TScreenMessage::list()) shown += message.message == TLocale::getText("CMESSAGE_WRONGWAY");
    return shown;
  }
};

TEST_F(WrongWay, OnlyMovingAgainstTheTrackAtSpeedCounts) {
  const struct {
    const char* what;
    float dx, dy, speed;
    bool wrong;
  } cases[] = {
      {"back along the line", -8, 0, 8, true},
      {"back and a little aside", -8, 3, 8, true},
      {"along the line", 8, 0, 8, false},
      {"across it", 0, 8, 8, false},
      {"back, but slowly", -1, 0, 1, false},
      {"reversing backwards up the track", 8, 0, -8, false},
  };
  TCar& ship = AddShip(1500, 1000, 1);
  for (const auto& c : cases) {
    Moved(ship, 1500, 1000, c.dx, c.dy, c.speed);
    EXPECT_EQ(MovingWrongWay(ship), c.wrong) << c.what;
  }
  // A wrecked ship goes nowhere.
  Moved(ship, 1500, 1000, -8, 0, 8);
  ship.damage = 100;
  EXPECT_FALSE(MovingWrongWay(ship));
}

TEST_F(WrongWay, WithoutARacingLineTheNextCheckpointLineGivesTheWay) {
  Track->l_waypoints[0].clear();
  Track->l_waylines = {{1, 1000, 900, 1000, 1100}, {2, 2000, 900, 2000, 1100}};
  TCar& ship = AddShip(1500, 1000, 1);
  ship.lastwayline = 1;
  Moved(ship, 1500, 1000, -8, 0, 8);
  EXPECT_TRUE(MovingWrongWay(ship));
  ship.lastwayline = 2;  // heading for line 1 again: back is the way now
  EXPECT_FALSE(MovingWrongWay(ship));
}

TEST_F(WrongWay, ThePersonIsWarnedAfterTwoSecondsUntilTheShipTurnsRound) {
  TCar& ship = AddShip(1500, 1000, 1);
  Moved(ship, 1500, 1000, -8, 0, 8);
  UpdateWrongWayWarnings();
  GameTime += kWrongWayMs - 100;
  UpdateWrongWayWarnings();
  EXPECT_EQ(Warnings(), 0) << "not yet";
  GameTime += 100;
  const uint64_t hash = HashRace(Race());
  UpdateWrongWayWarnings();
  UpdateWrongWayWarnings();
  EXPECT_EQ(Warnings(), 1) << "once, not once a frame";
  EXPECT_EQ(HashRace(Race()), hash) << "a warning is only a drawing";
  Moved(ship, 1500, 1000, 8, 0, 8);
  UpdateWrongWayWarnings();
  EXPECT_EQ(Warnings(), 0) << "turned round";
}

TEST_F(WrongWay, NeitherTheComputerNorAReplayWarnsTheOneWatching) {
  TCar& ship = AddShip(1500, 1000, 1);
  Moved(ship, 1500, 1000, -8, 0, 8);
  for (const TSeatHands hands : {TSeatHands::Computer, TSeatHands::Replay}) {
    SetSeatHands(1, hands);
    UpdateWrongWayWarnings();
    GameTime += 2 * kWrongWayMs;
    UpdateWrongWayWarnings();
    EXPECT_EQ(Warnings(), 0) << int(hands);
  }
  // A computer ship going the wrong way is nobody's to warn about.
  ship.controller = 0;
  SetSeatHands(1, TSeatHands::Own);
  UpdateWrongWayWarnings();
  GameTime += 2 * kWrongWayMs;
  UpdateWrongWayWarnings();
  EXPECT_EQ(Warnings(), 0);
}

}  // namespace
