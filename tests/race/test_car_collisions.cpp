// Walls, the track's bounds, ship contact, weapon hits and damage.
#include <cmath>

#include "race/geometry.h"
#include "race/race.h"
#include "race_fixture.h"
#include "core/game_types.h"

namespace {

class CollisionTest : public RaceTest {
 protected:
  // A vertical wall at x = 1100 from y = 900 to 1100.
  void AddWall() {
    // The wall's two points have ids 0 and 1 and span y = 900 to 1100 at x = 1100.
    Track->l_wallpoints = {TWayPoint{0, 1100, 900}, TWayPoint{1, 1100, 1100}};
  }
};

// The ship moved from x 1090 to 1110 and crossed the wall at 1100. It is put back at its old x,
// its speed and kers are cleared, and it gets velocity pointing back away from the wall.
TEST_F(CollisionTest, RightAngleWallHitPutsTheShipBackStopsItAndKnocksItBack) {
  AddWall();
  TCar& ship = AddShip(1090, 1000);
  ship.x = 1110;  // this update carried it through the wall
  ship.speed = 8;
  ship.kers = 50;
  ship.CheckCollisions();
  EXPECT_FLOAT_EQ(ship.x, 1090);
  EXPECT_FLOAT_EQ(ship.speed, 0);
  EXPECT_FLOAT_EQ(ship.kers, 0);
  EXPECT_NEAR(ship.xvel, -6, 1e-4);
  EXPECT_NEAR(ship.yvel, 0, 1e-4);
  EXPECT_GT(ship.damage, 0);
  EXPECT_EQ(ship.lastwallcollision, GameTime);
}

// Held against a wall (pushed by another ship, or driving into it), a ship pays the wall's
// flat knock once per contact, then only for its speed.
TEST_F(CollisionTest, AShipHeldAgainstAWallPaysTheKnockOncePerContact) {
  AddWall();
  TCar& ship = AddShip(1090, 1000);
  // Each touch restores the crossing from 1090 to 1110 at zero speed, then advances the clock by
  // one update (16 ms).
  auto touch = [&] {
    ship.oldx = 1090;
    ship.x = 1110;
    ship.speed = 0;
    ship.CheckCollisions();
    GameTime += UpdateInterval;
  };
  touch();
  const float first = ship.damage;
  EXPECT_FLOAT_EQ(first, 1) << "the flat knock at a standstill, shield 1";
  // Sixty more touches span about a second of unbroken contact.
  for (int i = 0; i < 60; ++i) touch();
  EXPECT_FLOAT_EQ(ship.damage, first) << "a second held against the wall at a standstill costs nothing more";
  // A gap of over a second since the last touch counts as a new contact.
  GameTime += 1000;
  touch();
  EXPECT_FLOAT_EQ(ship.damage, first + 1) << "a new contact knocks again";
}

TEST_F(CollisionTest, AGlancingHitBouncesAlongTheMirroredDirection) {
  AddWall();
  TCar& ship = AddShip(1090, 1000);
  ship.x = 1110;
  // The ship moves (20, 20) with y growing downward. Mirroring that off a vertical wall turns the
  // x part around, which AngleTo reports as 135.
  ship.y = 1020;  // travelling at 45 degrees, down and to the right
  ship.CheckCollisions();
  EXPECT_NEAR(AngleTo(0, 0, ship.xvel, ship.yvel), 135, 1e-3);
}

TEST_F(CollisionTest, AComputerShipHittingWallsTwiceTurnsBackThreePoints) {
  AddWall();
  Track->l_waypoints[0] = {TWayPoint{1, 0, 0}, TWayPoint{2, 0, 0}, TWayPoint{3, 0, 0}, TWayPoint{4, 0, 0},
                           TWayPoint{5, 0, 0}};
  TCar& ship = AddShip(1090, 1000);
  ship.nextwp = &Track->l_waypoints[0][1];  // id 2
  // A wall hit one second earlier makes this the second hit.
  ship.lastwallcollision = GameTime - 1000;
  ship.x = 1110;
  ship.CheckCollisions();
  // Index 1 minus 3 is -2, which wraps to index 3 on five points, and index 3 holds id 4.
  EXPECT_EQ(ship.nextwp->id, 4);  // 2 - 3 wraps to 4 on a line of five
}

TEST_F(CollisionTest, TrackBoundsLetMinusThirtyTwoStandButNotBeyond) {
  TCar& ship = AddShip(10, 10);
  ship.x = -32;
  ship.CheckCollisions();
  EXPECT_FLOAT_EQ(ship.x, -32);
  ship.oldx = 10;
  ship.x = -32.5f;
  ship.CheckCollisions();
  EXPECT_FLOAT_EQ(ship.x, 10);
  // 24 × 256 + 1 = 6145 is one pixel past the bound, so y goes back to its old value, 10.
  ship.y = 24 * 256 + 1;
  ship.CheckCollisions();
  EXPECT_FLOAT_EQ(ship.y, 10);
}

TEST_F(CollisionTest, ShipsTouchBelowTwentySevenPixelsApart) {
  const struct {
    float gap;
    bool touch;
  } cases[] = {{26.9f, true}, {27.0f, false}};
  for (const auto& c : cases) {
    // Each case rebuilds the fixture, so the ids and positions of the previous case's ships do not
    // carry over.
    TearDown();
    SetUp();
    TCar& a = AddShip(1000, 1000);
    TCar& b = AddShip(1000 + c.gap, 1000);
    a.speed = 5;
    a.CheckCollisions();
    EXPECT_EQ(b.xvel != 0, c.touch) << c.gap;
    EXPECT_EQ(b.damage > 0, c.touch) << c.gap;
  }
}

// Each ship gets a quarter of the other's speed along the line between them. b is pushed +x by 8 ×
// 0.25 = 2, and a is pushed -x by 2 × 0.25 = 0.5.
TEST_F(CollisionTest, ContactPushesTheOtherShipAlongTheLineBetweenThem) {
  TCar& a = AddShip(1000, 1000);
  TCar& b = AddShip(1020, 1000);
  a.speed = 8;
  b.speed = 2;
  a.CheckCollisions();
  EXPECT_NEAR(b.xvel, 8 * 0.25, 1e-4);
  EXPECT_NEAR(a.xvel, -2 * 0.25, 1e-4);
}

TEST_F(CollisionTest, TheShieldWeaponAbsorbsAHitWithoutSlowingTheShip) {
  RaceTune.weapondamage_laser = 20;
  TCar& ship = AddShip();
  ship.speed = 8;
  ship.weaponshieldalpha = 10;
  // A positive weaponshieldalpha absorbs the hit. Hit returns 0, and damage, speed and
  // randomoffspell are all untouched.
  EXPECT_EQ(ship.Hit(3, 1, 1), 0);
  EXPECT_FLOAT_EQ(ship.damage, 0);
  EXPECT_FLOAT_EQ(ship.speed, 8);
  EXPECT_EQ(ship.randomoffspell, 0);
}

TEST_F(CollisionTest, ShieldedPlayerHitByAMissileChecksItsAchievement) {
  std::vector<int> events;
  Race().hooks.checkAchievement = [&](int event) { events.push_back(event); };
  TCar& ship = AddShip(1000, 1000, 1);
  ship.weaponshieldalpha = 10;
  ship.Hit(6, 0, 0);
  // The hook captures the local vector by reference, so it is cleared before the test returns.
  Race().hooks.checkAchievement = nullptr;
  EXPECT_EQ(events, std::vector<int>{14});
}

TEST_F(CollisionTest, InEliminatorHitsSlowButDoNoDamage) {
  RaceType = Race().settings.type = kRaceEliminator;
  RaceTune.weapondamage_missile = 40;
  TCar& ship = AddShip();
  ship.speed = 10;
  ship.Hit(6, 0, 0);
  EXPECT_FLOAT_EQ(ship.damage, 0);
  // The hit takes the speed from 10 to 6 and stamps randomoffspell, but adds no damage.
  EXPECT_FLOAT_EQ(ship.speed, 6);
  EXPECT_EQ(ship.randomoffspell, GameTime);
  ship.AddDamage(100, 1);  // elimination itself goes through
  EXPECT_FLOAT_EQ(ship.damage, 100);
}

TEST_F(CollisionTest, DamageIsDividedByTheShieldAndAZeroShieldIsSafe) {
  TCar& ship = AddShip();
  ship.shield = 2;
  ship.AddDamage(10, 0);
  EXPECT_FLOAT_EQ(ship.damage, 5);
  ship.shield = 0;
  ship.AddDamage(10, 0);
  EXPECT_TRUE(std::isfinite(ship.damage));
  // A zero shield adds the damage undivided: 5 + 10 = 15.
  EXPECT_FLOAT_EQ(ship.damage, 15);
}

TEST_F(CollisionTest, ShipAtNinetyNineHitForFiveExplodesOnce) {
  RaceTune.weapondamage_cannon = 5;
  TCar& ship = AddShip();
  ship.damage = 99;
  ship.speed = 7;
  EXPECT_EQ(ship.Hit(8, 0, 0), 1);
  // 99 + 5 is capped at 100, the point of destruction.
  EXPECT_FLOAT_EQ(ship.damage, 100);
  EXPECT_EQ(ship.dietime, GameTime);
  EXPECT_FLOAT_EQ(ship.speed, 0);
  const size_t queued = SoundQueue.size();
  GameTime += 500;
  EXPECT_EQ(ship.Hit(8, 0, 0), 1);
  // A later hit on the wreck still returns 1 but keeps the first dietime and queues no sound.
  EXPECT_EQ(ship.dietime, GameTime - 500);
  EXPECT_EQ(SoundQueue.size(), queued);
  SoundQueue.clear();
}

TEST_F(CollisionTest, PlayerCrossingSeventyQueuesTheCriticalVoiceOncePerCrossing) {
  TCar& ship = AddShip(1000, 1000, 1);
  SoundQueue.clear();
  ship.AddDamage(69, 0);
  EXPECT_EQ(SoundQueue.size(), 0u);
  // 69 + 2 = 71 crosses 70 and queues the voice. Another +2 stays above 70 and queues nothing.
  ship.AddDamage(2, 0);
  EXPECT_EQ(SoundQueue.size(), 1u);
  ship.AddDamage(2, 0);
  EXPECT_EQ(SoundQueue.size(), 1u);
  ship.damage = 50;
  // Falling back to 50 and then rising to 80 crosses 70 again.
  ship.AddDamage(30, 0);
  EXPECT_EQ(SoundQueue.size(), 2u);
  SoundQueue.clear();
}

// Walls and weapons shake the pad of the human ship they knock, harder the more damage they
// do, and destruction hardest; ground and other ships do not, nor knocks to computer ships.
TEST_F(CollisionTest, KnocksToHumanShipsShakeTheirPadsByTheDamageDone) {
  struct TShake {
    int controller;
    float strength;
    int ms;
  };
  std::vector<TShake> shakes;
  Race().hooks.shake = [&](int controller, float strength, int ms) { shakes.push_back({controller, strength, ms}); };
  TCar& player = AddShip(1000, 1000, 1);
  TCar& second = AddShip(1200, 1000, 2);
  TCar& computer = AddShip(1400, 1000, 0);
  player.AddDamage(1, 0, "wall");
  player.AddDamage(10, 0, "laser");
  second.AddDamage(5, 0, "cannon");
  computer.AddDamage(10, 0, "laser");
  player.AddDamage(5, 0, "terrain");
  player.AddDamage(5, 0, "ship");
  // Only the player's wall and laser knocks and player 2's cannon knock shake. The computer ship's
  // laser, the terrain damage and the ship damage do not.
  ASSERT_EQ(shakes.size(), 3u);
  EXPECT_EQ(shakes[0].controller, 1);
  EXPECT_LT(shakes[0].strength, shakes[1].strength) << "a laser's hit is felt more than a wall's tap";
  EXPECT_EQ(shakes[2].controller, 2) << "player 2's pad for player 2's ship";
  shakes.clear();
  // 200 damage destroys the player's ship and shakes at full strength, 1.0.
  player.AddDamage(200, 0, "missile");
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_FLOAT_EQ(shakes[0].strength, 1.0f) << "destruction, hardest";
  player.AddDamage(10, 0, "missile");
  EXPECT_EQ(shakes.size(), 1u) << "a wreck feels nothing more";
  Race().hooks.shake = nullptr;
}

TEST_F(CollisionTest, SecondKillOfThePlayerChecksTheAchievement) {
  std::vector<int> events;
  Race().hooks.checkAchievement = [&](int event) { events.push_back(event); };
  TCar& player = AddShip(1000, 1000, 1);
  player.AddKill();
  EXPECT_TRUE(events.empty());
  // Only the second kill reports event 15.
  player.AddKill();
  Race().hooks.checkAchievement = nullptr;
  EXPECT_EQ(events, std::vector<int>{15});
  EXPECT_EQ(player.kills, 2);
}

}  // namespace
