// Survival's sudden death: after three and a half minutes every living ship's hull wears away, so a duel
// of two well-shielded ships is decided; other races never wear.
#include <gtest/gtest.h>

#include "race/race.h"
#include "race/screen_message.h"
#include "race/sudden_death.h"
#include "race_fixture.h"

namespace {

constexpr int kAfter = 210000;

class SuddenDeathTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    RaceType = Race().settings.type = kRaceSurvival;
    Track->totallaps = 99;
    Track->racestarttime = GameTime;
    TScreenMessage::ClearAll();
  }
  void TearDown() override {
    TScreenMessage::ClearAll();
    RaceTest::TearDown();
  }
  // Runs the wear for ms of game time from the given moment after the start.
  void WearFrom(int startMs, int ms) {
    GameTime = Track->racestarttime + startMs;
    for (int t = 0; t < ms; t += UpdateInterval) {
      UpdateSuddenDeath();
      GameTime += UpdateInterval;
    }
  }
};

TEST_F(SuddenDeathTest, NothingWearsBeforeItsTime) {
  TCar& ship = AddShip();
  WearFrom(0, kAfter - 100);
  EXPECT_FLOAT_EQ(ship.damage, 0);
}

TEST_F(SuddenDeathTest, AfterwardsEveryLivingHullWearsThroughShields) {
  TCar& weak = AddShip();
  TCar& shielded = AddShip(1200, 1000);
  shielded.shield = 5;
  shielded.weaponshieldalpha = 30;
  TCar& wreck = AddShip(1400, 1000);
  wreck.damage = 100;
  WearFrom(kAfter, 10000);
  // Ten seconds at half a point a second, whatever the shield.
  EXPECT_NEAR(weak.damage, 5, 0.3);
  EXPECT_NEAR(shielded.damage, 5, 0.3);
  EXPECT_FLOAT_EQ(wreck.damage, 100);
}

TEST_F(SuddenDeathTest, TheWearDecidesADuelAndNamesItsCause) {
  TCar& a = AddShip();
  TCar& b = AddShip(1200, 1000);
  a.damage = 60;
  b.damage = 40;
  WearFrom(kAfter, 100000);
  EXPECT_FLOAT_EQ(a.damage, 100);
  ASSERT_NE(a.destroyedby, nullptr);
  EXPECT_STREQ(a.destroyedby, "sudden death");
  EXPECT_LT(b.damage, 100) << "the ship that took less outlasts the other";
}

// The race ends when one ship is left, and that ship wins: its race is over with its time,
// whenever the others went (long before the wear, or to the wear itself).
TEST_F(SuddenDeathTest, TheLastShipLeftWinsThereAndThen) {
  TCar& last = AddShip();
  last.lapscomplete = 2;
  TCar& wreck = AddShip(1200, 1000);
  wreck.damage = 100;
  WearFrom(60000, UpdateInterval);
  EXPECT_TRUE(last.RaceIsOver());
  EXPECT_LT(last.damage, 100);
  EXPECT_EQ(last.racefinishtime, 60000);
  EXPECT_EQ(Track->totallaps, 2);
  WearFrom(kAfter, 5000);
  EXPECT_FLOAT_EQ(last.damage, 0) << "the winner is not worn on";
}

// Wear that would take every living ship in one step spares the least worn, so a race never
// ends with nobody left; on a tie the leader is spared.
TEST_F(SuddenDeathTest, TheWearNeverLeavesNobody) {
  struct Case {
    float first, second;
    int survivor;
  };
  for (const Case c : {Case{99.999f, 99.998f, 1}, Case{99.999f, 99.999f, 0}}) {
    TCar::list().clear();
    TCar& a = AddShip();
    TCar& b = AddShip(1200, 1000);
    a.damage = c.first;
    b.damage = c.second;
    a.racefinishtime = b.racefinishtime = 0;
    Track->totallaps = 99;
    WearFrom(kAfter, UpdateInterval);
    const TCar& survivor = c.survivor == 0 ? a : b;
    const TCar& gone = c.survivor == 0 ? b : a;
    EXPECT_LT(survivor.damage, 100) << c.first << " " << c.second;
    EXPECT_FLOAT_EQ(gone.damage, 100);
    EXPECT_GT(survivor.racefinishtime, 0);
  }
}

TEST_F(SuddenDeathTest, OtherRacesNeverWear) {
  for (int type : {kRaceNormal, kRaceTournament, kRaceEliminator}) {
    RaceType = Race().settings.type = type;
    TCar& ship = AddShip();
    WearFrom(kAfter, 5000);
    EXPECT_FLOAT_EQ(ship.damage, 0) << type;
  }
}

}  // namespace
