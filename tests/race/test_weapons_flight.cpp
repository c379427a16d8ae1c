// Fired weapons in flight: walls, ships, mines, homing and the list they live in.
#include <cmath>

#include "race/race.h"
#include "race/geometry.h"
#include "test_weapons_fixture.h"

namespace {
// Two headings are the same when they point the same way.
bool SameHeading(float a, float b) { return std::fabs(AngleDiff(a, b)) < 0.01f; }
}  // namespace

using WeaponFlightTest = WeaponTest;

// The two x ends of a horizontal wall at y 540, given in either order, so the bounce is checked
// not to depend on which end the wall is drawn from.
struct WallCase {
  int x1, x2;
};

class LaserMirrorTest : public WeaponTest, public testing::WithParamInterface<WallCase> {};

// Drawn either way, a horizontal wall sends a bolt heading 90 back along its path at -90.
TEST_P(LaserMirrorTest, BoltOffAHorizontalWallComesBackAlongItsPath) {
  // Heading 90 moves the bolt along +y. The comment on Step(2) has it at 520 after one update and
  // at 540, on the wall, after the second.
  TCar& firer = AddShip(1, 500, 500, 90);
  AddWall(GetParam().x1, 540, GetParam().x2, 540);
  TWeapon_Laser* bolt = TWeapon_Laser::Create(firer);
  Step(2);  // 520, then 540 touches the wall: back to 520
  EXPECT_EQ(bolt->bouncecount, 1);
  EXPECT_FLOAT_EQ(bolt->y, 520);
  // SameHeading allows a tolerance of 0.01, so an equivalent angle passes here. The right-to-left
  // test below checks the exact value.
  EXPECT_TRUE(SameHeading(bolt->direction, -90)) << bolt->direction;
  // One ricochet sound for the one contact so far.
  EXPECT_EQ(Plays(SndRicochet), 1);
  Step();
  // One more update takes the bolt from 520 back to 500. Because x stays at 500 within 0.01, the
  // mirrored heading carries no sideways drift.
  EXPECT_FLOAT_EQ(bolt->y, 500);
  EXPECT_NEAR(bolt->x, 500, 0.01f);
}

// Each WallCase gets its own fixture, and gtest numbers the two instances /0 and /1.
INSTANTIATE_TEST_SUITE_P(BothWays, LaserMirrorTest, testing::Values(WallCase{600, 400}, WallCase{400, 600}));

TEST_F(WeaponFlightTest, RightToLeftWallGivesExactlyMinus90) {
  TCar& firer = AddShip(1, 500, 500, 90);
  AddWall(600, 540, 400, 540);
  TWeapon_Laser* bolt = TWeapon_Laser::Create(firer);
  Step(2);
  // EXPECT_FLOAT_EQ rather than SameHeading: with the ends given right to left, the test requires
  // exactly -90, not an angle that only points the same way.
  EXPECT_FLOAT_EQ(bolt->direction, -90);
}

TEST_F(WeaponFlightTest, SlantedWallMirrorsTheHeadingInTheWallLine) {
  TCar& firer = AddShip(1, 500, 500, 0);
  AddWall(540, 400, 560, 600);  // leans a little; a bolt along +x meets it almost head on
  TWeapon_Laser* bolt = TWeapon_Laser::Create(firer);
  // At y 500 the slanted wall lies at x 540 + 20 * 100 / 200 = 550. A bolt at 520 and then 540
  // only crosses it during the third update.
  Step(3);
  // w is the wall line's angle as AngleTo gives it between its two ends. Mirroring heading 0 in a
  // line at angle w gives 2w - 0.
  const float w = AngleTo(560, 600, 540, 400);
  EXPECT_TRUE(SameHeading(bolt->direction, 2 * w));
}

// The race type to run, how many wall contacts the bolt outlives there, and a name used as the
// instance suffix.
struct BounceCase {
  int raceType;
  int contactsSurvived;
  const char* name;
};

class LaserBounceTest : public WeaponTest, public testing::WithParamInterface<BounceCase> {};

// Between two walls 100 apart the bolt meets a wall every few updates.
TEST_P(LaserBounceTest, ExpiresOnTheContactAfterTheLastItSurvives) {
  // Sets the global RaceType and the race settings together, so the two agree for the rest of the
  // test.
  RaceType = Race().settings.type = GetParam().raceType;
  TCar& firer = AddShip(1, 500, 500, 90);
  // The walls lie 50 above and 50 below the ship, so the bolt bounces between them.
  AddWall(0, 450, 1000, 450);
  AddWall(0, 550, 1000, 550);
  TWeapon_Laser::Create(firer);
  int contacts = 0;
  // The loop stops once the weapon list empties. The cap of 400 updates makes a bolt that never
  // expires fail the checks instead of looping forever.
  for (int k = 0; k < 400 && !TWeapon::list().empty(); ++k) {
    Step();
    // Plays counts every ricochet since setup, so the last value read is the total number of
    // contacts.
    contacts = Plays(SndRicochet);
  }
  EXPECT_TRUE(TWeapon::list().empty());
  // The contact that ends the bolt sounds too. Four survived contacts give 5 sounds in normal and
  // eliminator, and 10 give 11 in survival.
  EXPECT_EQ(contacts, GetParam().contactsSurvived + 1);
}

// The lambda turns each case's name into the instance suffix, such as /normal, so gtest needs the
// names unique.
INSTANTIATE_TEST_SUITE_P(RaceTypes, LaserBounceTest,
                         testing::Values(BounceCase{1, 4, "normal"}, BounceCase{3, 4, "eliminator"},
                                         BounceCase{4, 10, "survival"}),
                         [](const testing::TestParamInfo<BounceCase>& c) { return std::string(c.param.name); });

TEST_F(WeaponFlightTest, ShellBurstsOnAWallAndDoesNothingMoreThatUpdate) {
  TCar& firer = AddShip(1, 500, 500, 0);
  AddWall(510, 400, 510, 600);
  TWeapon_Cannon::Create(firer);
  // Put back to 500 by the wall, the shell would reach this ship if it went on.
  TCar& target = AddShip(2, 505, 500);
  // The shell starts at 500 heading +x and meets the wall at 510 within one update. The list is
  // empty and the target at 505 is unharmed.
  Step();
  EXPECT_TRUE(TWeapon::list().empty());
  EXPECT_FLOAT_EQ(target.damage, 0);
}

// The shell, created first, is walked before the mine in each update, so it sets the mine off
// before the mine's own turn in that update.
TEST_F(WeaponFlightTest, MineSetOffEarlierInTheUpdateHitsNobodyAfterwards) {
  TCar& layer = AddShip(1, 600, 500);
  TCar& shooter = AddShip(2, 600, 420, 90);
  TWeapon_Cannon::Create(shooter);  // walked before the mine
  TWeapon_Mine::Create(layer);
  // Both owners are moved far off, so only the passer added later can be in either weapon's reach.
  layer.x = shooter.x = 3000;
  // From 420 the comments give 474 after three updates and 492 after four, which is 18 per update.
  Step(3);  // the shell is at 474
  TCar& passer = AddShip(3, 620, 510);  // in the mine's reach, not the shell's at 492
  Step();
  EXPECT_TRUE(TWeapon::list().empty());
  EXPECT_FLOAT_EQ(passer.damage, 0);
}

TEST_F(WeaponFlightTest, WeaponsNeverHitTheShipThatFiredThem) {
  TCar& firer = AddShip(1, 500, 500, 0);
  TWeapon_Mine::Create(firer);
  Step(10);
  // After 10 updates the mine under its own layer is still in the list and the layer is unharmed.
  EXPECT_EQ(Count<TWeapon_Mine>(), 1);
  EXPECT_FLOAT_EQ(firer.damage, 0);
}

TEST_F(WeaponFlightTest, ShellHitsTheFirstLivingShipInReachAndCountsTheKill) {
  TCar& firer = AddShip(1, 500, 500, 0);
  TCar& wreck = AddShip(2, 520, 500);
  TCar& target = AddShip(3, 530, 500);
  // The wreck at 520 is closer but already at 100 damage. The shell passes it and takes the target
  // at 530 from 95 to 100.
  wreck.damage = 100;
  target.damage = 95;
  TWeapon_Cannon::Create(firer);
  Step();
  EXPECT_FLOAT_EQ(target.damage, 100);
  EXPECT_EQ(firer.kills, 1);
  // The shell is gone from the list after its hit.
  EXPECT_EQ(Count<TWeapon_Cannon>(), 0);
  // The computer's kill earns no achievement.
  EXPECT_TRUE(events_.empty());
}

TEST_F(WeaponFlightTest, PlayersKillReportsTheWeaponsAchievement) {
  struct Case {
    TWeapon* (*fire)(TCar&);
    int event;
  };
  // Captureless lambdas wrap each weapon's Create in one function-pointer type. Each is paired
  // with the achievement event number its kill should report.
  const Case cases[] = {
      {[](TCar& s) -> TWeapon* { return TWeapon_Cannon::Create(s); }, 8},
      {[](TCar& s) -> TWeapon* { return TWeapon_Laser::Create(s); }, 9},
      {[](TCar& s) -> TWeapon* { return TWeapon_Plasma::Create(s); }, 10},
      {[](TCar& s) -> TWeapon* { return TWeapon_Missile::Create(s); }, 11},
  };
  TCar& player = AddShip(1, 500, 500, 0);
  // The test gives the player's ship controller 1. The computer's kill in the test above reported
  // no events.
  player.controller = 1;
  TCar& target = AddShip(2, 520, 500);
  for (const Case& c : cases) {
    // Reset for each case: at 99 damage the target is set up for one hit to kill it, and the kill
    // and event counters start again from zero.
    target.damage = 99;
    player.kills = 0;
    events_.clear();
    c.fire(player);
    Step();
    EXPECT_EQ(events_, std::vector<int>{c.event});
    EXPECT_EQ(player.kills, 1) << "event " << c.event;
    // Clears every weapon between cases, so one left over from a case cannot hit in the next.
    TWeapon::ClearAll();
  }
}

TEST_F(WeaponFlightTest, MineHitsAnotherShipThatRunsIntoIt) {
  TCar& layer = AddShip(1, 500, 500);
  TCar& follower = AddShip(2, 800, 500);
  TWeapon_Mine::Create(layer);
  layer.x = 900;
  // One update passes with nobody near the mine before the follower is placed 10 away from it.
  Step();
  follower.x = 510;
  Step();
  // The follower, a computer ship, takes 25 damage. The mine is used up and no achievement is
  // reported.
  EXPECT_FLOAT_EQ(follower.damage, 25);
  EXPECT_TRUE(TWeapon::list().empty());
  EXPECT_TRUE(events_.empty());
}

TEST_F(WeaponFlightTest, MinesOfDifferentOwnersNeverSetEachOtherOff) {
  TCar& a = AddShip(1, 500, 500);
  TCar& b = AddShip(2, 510, 500);
  TWeapon_Mine::Create(a);
  TWeapon_Mine::Create(b);
  // The mines lie 10 apart with their owners 1500 away, and both are still in the list after 20
  // updates.
  a.x = b.x = 2000;
  Step(20);
  EXPECT_EQ(Count<TWeapon_Mine>(), 2);
}

TEST_F(WeaponFlightTest, ShotSetsOffAnotherShipsMineAndGoesWithIt) {
  TCar& layer = AddShip(1, 600, 500);
  TCar& shooter = AddShip(2, 500, 500, 0);
  TWeapon_Mine::Create(layer);
  TWeapon_Mine::Create(shooter);  // its own mine is no obstacle to its shell
  TWeapon_Cannon::Create(shooter);
  layer.y = shooter.y = 2000;
  // Six updates are enough for the shell to cross the 100 between the mines. It passes its own
  // mine and goes with the layer's.
  Step(6);
  EXPECT_EQ(Count<TWeapon_Cannon>(), 0);
  ASSERT_EQ(Count<TWeapon_Mine>(), 1);
  // The one mine left is the shooter's, ship 2.
  EXPECT_EQ(TWeapon::list().front()->firedby, 2);
  EXPECT_EQ(Plays(SndExplosionMedium), 1);
}

TEST_F(WeaponFlightTest, PlayersShotSetsOffABombWithoutItsBlast) {
  TCar& bomber = AddShip(1, 600, 500);
  TCar& player = AddShip(2, 500, 500, 0);
  player.controller = 1;
  TWeapon_Bomb::Create(bomber);
  // The bomber sits 50 from its bomb. It takes no damage because a shot sets the bomb off without
  // its blast, and event 16 is reported for the player.
  bomber.y = 550;  // well inside the blast radius
  TWeapon_Laser::Create(player);
  Step(6);
  EXPECT_TRUE(TWeapon::list().empty());
  EXPECT_FLOAT_EQ(bomber.damage, 0);
  EXPECT_EQ(events_, std::vector<int>{16});
}

TEST_F(WeaponFlightTest, ShieldWeaponAbsorbsALaser) {
  TCar& firer = AddShip(1, 500, 500, 0);
  TCar& shielded = AddShip(2, 530, 500);
  // A nonzero weaponshieldalpha absorbs the bolt: it is removed, with no damage and no change of
  // speed.
  shielded.weaponshieldalpha = 40;
  shielded.speed = 10;
  TWeapon_Laser::Create(firer);
  Step();
  EXPECT_TRUE(TWeapon::list().empty());
  EXPECT_FLOAT_EQ(shielded.damage, 0);
  EXPECT_FLOAT_EQ(shielded.speed, 10);
}

TEST_F(WeaponFlightTest, MissileTurnsTowardsATargetAheadButNotOneBehind) {
  TCar& firer = AddShip(1, 0, 0, 0);
  // From (0,0) the ship at (1000,300) lies at atan(0.3), about 16.7 degrees. One update turns the
  // missile only 4 degrees towards it.
  AddShip(2, 1000, 300);  // about 17 degrees right of the heading
  TWeapon_Missile* missile = TWeapon_Missile::Create(firer);
  firer.x = -5000;
  Step();
  EXPECT_FLOAT_EQ(missile->direction, 4);
  TWeapon::ClearAll();

  firer.x = 0;
  // Heading 180 leaves the other ship about 163 degrees off, and the missile keeps heading 180.
  firer.direction = 180;  // the other ship is now well outside the seeking cone
  missile = TWeapon_Missile::Create(firer);
  firer.x = -5000;
  Step();
  EXPECT_FLOAT_EQ(missile->direction, 180);
}

TEST_F(WeaponFlightTest, MissileChasesTheNearestLivingOpponent) {
  TCar& firer = AddShip(1, 0, 0, 0);
  // The distances are about 403, 608 and 906. The nearest is a wreck, so the missile turns 4
  // degrees left towards the ship at (600,-100).
  TCar& wreck = AddShip(2, 400, 50);  // nearest, to the right, but destroyed
  AddShip(3, 600, -100);              // the nearest living one, to the left
  AddShip(4, 900, 100);
  TWeapon_Missile* missile = TWeapon_Missile::Create(firer);
  wreck.damage = 100;
  firer.x = -5000;
  Step();
  EXPECT_FLOAT_EQ(missile->direction, -4);
}

TEST_F(WeaponFlightTest, ClearAllEmptiesTheListWithAnExplosionEach) {
  TCar& firer = AddShip(1, 500, 500);
  TWeapon_Mine::Create(firer);
  TWeapon_Laser::Create(firer);
  TWeapon::ClearAll();
  EXPECT_TRUE(TWeapon::list().empty());
  // Each cleared weapon leaves a 40-particle burst, and two weapons give 2 * 40 = 80.
  EXPECT_EQ(TParticle::list().size(), 80u);  // two flare bursts of 40
}

TEST_F(WeaponFlightTest, VolumeFallsWithDistanceFromThePlayerAndStaysFiniteOnTopOfIt) {
  TCar& player = AddShip(1, 500, 500);
  player.controller = 1;
  FxVolume = 0.5f;
  TWeapon* mine = TWeapon_Mine::Create(player);
  // The expected numbers fit 100 * FxVolume / distance: at 200 away that is 50 / 200 = 0.25. At
  // distance zero the volume is 50, not a division by zero.
  EXPECT_FLOAT_EQ(mine->GetVolume(), 50);
  mine->x = 700;
  EXPECT_FLOAT_EQ(mine->GetVolume(), 0.25f);
}
