// The scripted players hold the player's controls as a person would: nothing before the
// start, the standing start's wait, the reaction time, and a straight line followed.
#include <gtest/gtest.h>

#include "race/scripted_driver.h"
#include "race_fixture.h"

namespace {

class ScriptedDriverTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    // The race start is set to now, so the drivers' waits and reaction times count from here.
    Track->racestarttime = GameTime;
    // A straight racing line along +x, in front of the player's ship.
    for (int i = 1; i <= 20; ++i) Track->l_waypoints[0].push_back(TWayPoint{i, 1000 + i * 200, 1000});
  }

  // Thinks for ms of game time, one update at a time, and answers the updates in which
  // accelerate was held.
  int ThinkFor(TScriptedDriver& driver, int ms) {
    int accelerating = 0;
    // Each update runs Think, then reads the accelerate control, then advances GameTime by
    // UpdateInterval. The answer is therefore a count of updates, not milliseconds.
    for (int t = 0; t < ms; t += UpdateInterval) {
      driver.Think();
      accelerating += driver.Down(kControlAccelerate, 1);
      GameTime += UpdateInterval;
    }
    return accelerating;
  }
};

TEST_F(ScriptedDriverTest, HoldsNothingBeforeTheStartSignal) {
  AddShip(1000, 1000, 1);
  // With racestatus 0 the start signal has not come, and no control may be held.
  Track->racestatus = 0;
  TScriptedDriver driver(TDriverKind::Steady, 1);
  EXPECT_EQ(ThinkFor(driver, 2000), 0);
}

TEST_F(ScriptedDriverTest, TheStandingStartWaitsFiveSecondsThenDrives) {
  TCar& ship = AddShip(1000, 1000, 1);
  // The damage is set beforehand so that DamageWhenFirstDriving can be seen to record the value at
  // the moment driving begins.
  ship.damage = 12;
  TScriptedDriver driver(TDriverKind::Standing, 1);
  // Until 4900 ms nothing is held and the recorded damage stays negative; within the next second
  // the ship drives.
  EXPECT_EQ(ThinkFor(driver, 4900), 0);
  EXPECT_LT(driver.DamageWhenFirstDriving(), 0) << "it has not driven yet";
  EXPECT_GT(ThinkFor(driver, 1000), 0);
  EXPECT_FLOAT_EQ(driver.DamageWhenFirstDriving(), 12);
}

TEST_F(ScriptedDriverTest, TheNoviceReactsAQuarterSecondLateTheSteadyDriverSooner) {
  AddShip(1000, 1000, 1);
  TScriptedDriver novice(TDriverKind::Novice, 1);
  TScriptedDriver steady(TDriverKind::Steady, 1);
  int noviceFirst = -1, steadyFirst = -1;
  // Both drivers run in lockstep, and each t records the first update in which that driver held
  // accelerate.
  for (int t = 0; t < 1000; t += UpdateInterval) {
    novice.Think();
    steady.Think();
    if (noviceFirst < 0 && novice.Down(kControlAccelerate, 1)) noviceFirst = t;
    if (steadyFirst < 0 && steady.Down(kControlAccelerate, 1)) steadyFirst = t;
    GameTime += UpdateInterval;
  }
  // The novice first accelerates between 240 and 260 ms; the steady driver does so no sooner than
  // 100 ms, yet before the novice.
  EXPECT_GE(noviceFirst, 240);
  EXPECT_LE(noviceFirst, 260);
  EXPECT_GE(steadyFirst, 100);
  EXPECT_LT(steadyFirst, noviceFirst);
}

TEST_F(ScriptedDriverTest, DrivesThePlayersShipDownTheLineThroughItsControls) {
  TCar& ship = AddShip(1000, 1000, 1);
  TScriptedDriver driver(TDriverKind::Steady, 1);
  // The ship's controls are read from the driver while it is set; resetting it to nullptr
  // afterwards keeps the driver from steering later code.
  SetControlSource(&driver);
  // 180 updates, three seconds by the message below.
  for (int i = 0; i < 180; ++i) {
    driver.Think();
    TCar::UpdateAll();
    GameTime += UpdateInterval;
  }
  SetControlSource(nullptr);
  EXPECT_GT(ship.x, 1500) << "three seconds on the throttle";
  EXPECT_NEAR(ship.y, 1000, 60) << "and on the line";
}

TEST_F(ScriptedDriverTest, TheNoviceFiresWhatItPicksUp) {
  TCar& ship = AddShip(1000, 1000, 1);
  TScriptedDriver driver(TDriverKind::Novice, 1);
  // The ship holds a weapon before either driver thinks, so the two kinds differ only in whether
  // they shoot.
  ship.weapon = 8;
  ThinkFor(driver, 300);
  EXPECT_EQ(driver.Down(kControlShoot, 1), 1);
  TScriptedDriver steady(TDriverKind::Steady, 1);
  ThinkFor(steady, 300);
  EXPECT_EQ(steady.Down(kControlShoot, 1), 0) << "the steady driver races clean";
}

// Every kind's name parses back to the same kind, while an unknown name and the empty string are
// refused.
TEST(ScriptedDriverKinds, NamesRoundTripAndOthersAreRefused) {
  for (TDriverKind kind : {TDriverKind::Standing, TDriverKind::Novice, TDriverKind::Steady}) {
    TDriverKind parsed = TDriverKind::Steady;
    ASSERT_TRUE(ParseDriverKind(DriverKindName(kind), parsed));
    EXPECT_EQ(parsed, kind);
  }
  TDriverKind parsed;
  EXPECT_FALSE(ParseDriverKind("expert", parsed));
  EXPECT_FALSE(ParseDriverKind("", parsed));
}

}  // namespace
