// TCar::CheckPickUps and the weapon draw: pads, recharge times, what each place gets, and
// the player's message and voice.
#include <array>

#include "locale/locale.h"
#include "race/race.h"
#include "race/weapon_pickup.h"
#include "test_weapons_fixture.h"
#include "core/game_types.h"

namespace {
// Tile ids CheckPickUps treats as boost and weapon pads in these tests. A pad with id 2 does
// nothing.
constexpr int kBoostTile = 0;
constexpr int kWeaponTile = 1;
}  // namespace

class PickUpTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    // AddPad hands out references into the list: keep it from moving.
    Track->l_objects.reserve(16);
  }

  // Returns a reference into l_objects. It stays valid only while the pushes fit in the room
  // reserved in SetUp.
  TTileData& AddPad(int tile, int x, int y) {
    TTileData pad;
    pad.id = tile;
    pad.parentx = x;
    pad.parenty = y;
    Track->l_objects.push_back(pad);
    return Track->l_objects.back();
  }

  // How often each weapon number comes out of n draws for a ship in that place.
  static std::array<int, 11> Draws(TCar& ship, int position, int n) {
    // Slots 0 to 10 hold weapon numbers. at() throws on a number outside them, which fails the
    // test.
    std::array<int, 11> counts{};
    ship.position = position;
    for (int k = 0; k < n; ++k) {
      // Cleared before each draw so the no-repeat rule does not tilt the counts away from the
      // previous weapon.
      ship.lastpickup = 0;
      counts.at(static_cast<size_t>(DrawPickUpWeapon(ship)))++;
    }
    return counts;
  }
};

TEST_F(PickUpTest, ShipCarryingAWeaponLeavesThePadActiveAndSilent) {
  TCar& ship = AddShip(1, 500, 500);
  ship.weapon = kWeaponMissile;
  ship.weaponcount = 1;
  TTileData& pad = AddPad(kWeaponTile, 510, 500);
  ship.CheckPickUps();
  // Pad life 0 means the pad was not used, so a ship carrying a weapon leaves it ready for others.
  EXPECT_EQ(pad.life, 0);
  EXPECT_EQ(ship.weapon, kWeaponMissile);
  EXPECT_EQ(Plays(SndWeaponPickUp), 0);
}

TEST_F(PickUpTest, ShipThatJustFiredWaitsBeforeTakingAnotherWeapon) {
  TCar& ship = AddShip(1, 500, 500);
  // A shot 249 ms ago still blocks a pickup, and one more millisecond (250) lets it through.
  ship.lastweaponshot = GameTime - 249;
  TTileData& pad = AddPad(kWeaponTile, 500, 500);
  ship.CheckPickUps();
  EXPECT_EQ(ship.weapon, 0);
  GameTime += 1;
  ship.CheckPickUps();
  EXPECT_NE(ship.weapon, 0);
  EXPECT_EQ(pad.life, GameTime + 5000);
}

TEST_F(PickUpTest, WeaponPadGivesAWeaponWithItsUsesAndRecharges) {
  TCar& ship = AddShip(1, 500, 500);
  TTileData& pad = AddPad(kWeaponTile, 520, 510);  // 22.4 away: in reach
  ship.CheckPickUps();
  ASSERT_NE(ship.weapon, 0);
  EXPECT_EQ(ship.lastpickup, ship.weapon);
  EXPECT_EQ(ship.weaponcount, WeaponUses(ship.weapon));
  // A used weapon pad recharges for 5000 ms from the pickup.
  EXPECT_EQ(pad.life, GameTime + 5000);
  EXPECT_EQ(Plays(SndWeaponPickUp), 1);
  // A computer ship gets no message and no voice.
  EXPECT_TRUE(SoundQueue.empty());
  EXPECT_TRUE(TScreenMessage::list().empty());
  // Recharging: the next ship over it gets nothing until the pad's time has passed.
  TCar& next = AddShip(2, 520, 510);
  next.CheckPickUps();
  EXPECT_EQ(next.weapon, 0);
  // One millisecond past the pad's life it gives a weapon again.
  GameTime = pad.life + 1;
  next.CheckPickUps();
  EXPECT_NE(next.weapon, 0);
}

TEST_F(PickUpTest, PadsOutOfReachOrOfOtherTilesDoNothing) {
  TCar& ship = AddShip(1, 500, 500);
  // 24 away is out of reach, while the 22.4 of the pickup test above is in reach.
  AddPad(kWeaponTile, 524, 500);
  AddPad(2, 500, 500);
  ship.CheckPickUps();
  EXPECT_EQ(ship.weapon, 0);
  EXPECT_FLOAT_EQ(ship.kers, 0);
}

TEST_F(PickUpTest, BoostPadsChargeUpTo200AndEachPlaysItsSound) {
  TCar& ship = AddShip(1, 500, 500);
  ship.kers = 90;
  // Both pads lie in reach and each is used, playing its own boost sound. Charge starts at 90 and
  // stops at 200, and each pad recharges for 3000 ms.
  TTileData& first = AddPad(kBoostTile, 500, 500);
  TTileData& second = AddPad(kBoostTile, 505, 500);
  ship.CheckPickUps();
  EXPECT_FLOAT_EQ(ship.kers, 200);
  EXPECT_EQ(first.life, GameTime + 3000);
  EXPECT_EQ(second.life, GameTime + 3000);
  EXPECT_EQ(Plays(SndBoost), 2);
}

TEST_F(PickUpTest, ShipWhoseRaceIsOverTakesNothing) {
  TCar& ship = AddShip(1, 500, 500);
  // With all laps complete, the pad's life stays 0 and no charge is given.
  ship.lapscomplete = Track->totallaps;
  TTileData& pad = AddPad(kBoostTile, 500, 500);
  ship.CheckPickUps();
  EXPECT_EQ(pad.life, 0);
  EXPECT_FLOAT_EQ(ship.kers, 0);
}

TEST_F(PickUpTest, PlayerHearsAndReadsTheWeaponsName) {
  TLocale::Clear();
  TLocale::AddText("Laser", "Laserstrahl", "", 0);
  TCar& player = AddShip(1, 500, 500);
  player.controller = 1;
  AddPad(kWeaponTile, 500, 500);
  // A message already on screen, to check that the pickup message replaces it.
  TScreenMessage::Create(10, 10, "old", 5000, 1);
  // Draw until a triple laser comes out: its name carries " x 3".
  for (int k = 0; k < 200 && player.weapon != kWeaponLaser3; ++k) {
    player.weapon = 0;
    // Each try makes the pad ready again and empties the voice queue. At most 200 draws are tried
    // to get a triple laser.
    Track->l_objects.front().life = 0;
    SoundQueue.clear();
    player.CheckPickUps();
  }
  ASSERT_EQ(player.weapon, kWeaponLaser3);
  EXPECT_EQ(SoundQueue.size(), 1u);
  ASSERT_EQ(TScreenMessage::list().size(), 1u);
  const TScreenMessage& message = TScreenMessage::list().front();
  EXPECT_EQ(message.message, "Laserstrahl x 3");
  EXPECT_EQ(message.x, ScreenW / 2);
  EXPECT_EQ(message.y, ScreenH - 100);
  // The message sits centred, 100 above the bottom edge, for 1500 ms at scale 0.75.
  EXPECT_EQ(message.finishtime - message.starttime, 1500);
  EXPECT_FLOAT_EQ(message.scl, 0.75f);
  TLocale::Clear();
}

TEST_F(PickUpTest, NeverTheSameWeaponTwiceInARow) {
  TCar& ship = AddShip(1, 500, 500);
  for (int k = 0; k < 500; ++k) {
    const int before = ship.lastpickup;
    const int w = DrawPickUpWeapon(ship);
    // Over 500 draws each result differs from the one before and lies in 1 to 10.
    ASSERT_NE(w, before);
    ASSERT_GE(w, 1);
    ASSERT_LE(w, 10);
    ship.lastpickup = w;
  }
}

TEST_F(PickUpTest, LeaderNeverDrawsTheTurbo) {
  TCar& ship = AddShip(1, 500, 500);
  const auto counts = Draws(ship, 1, 3000);
  EXPECT_EQ(counts[kWeaponTurbo], 0);
  // and draws the shield only about half as often as the other weapons
  EXPECT_LT(counts[kWeaponShield], counts[kWeaponMissile] * 3 / 4);
}

TEST_F(PickUpTest, LastTwoPlacesGetTheShieldOrTheTurboMoreOften) {
  TCar& ship = AddShip(1, 500, 500);
  // Place 6 is the baseline for how often shield and turbo come out in mid-field.
  const auto middle = Draws(ship, 6, 3000);
  for (int place : {11, 12}) {
    const auto behind = Draws(ship, place, 3000);
    const int help = behind[kWeaponShield] + behind[kWeaponTurbo];
    EXPECT_GT(help, 2 * (middle[kWeaponShield] + middle[kWeaponTurbo])) << "place " << place;
    // For places 11 and 12, shield plus turbo must be over twice the baseline and over half of the
    // 3000 draws.
    EXPECT_GT(help, 3000 / 2) << "place " << place;
  }
}

TEST_F(PickUpTest, NoSecondShieldWhileOneIsUp) {
  TCar& ship = AddShip(1, 500, 500);
  ship.weaponshieldalpha = 10;
  // With a shield showing (alpha 10), no shield is drawn from first, middle or last place.
  for (int place : {1, 6, 12}) EXPECT_EQ(Draws(ship, place, 1000)[kWeaponShield], 0) << "place " << place;
}

TEST_F(PickUpTest, SurvivalNeverHandsOutTheShield) {
  RaceType = Race().settings.type = kRaceSurvival;
  TCar& ship = AddShip(1, 500, 500);
  const auto counts = Draws(ship, 12, 2000);
  EXPECT_EQ(counts[kWeaponShield], 0);
  // Even in last place survival gives no shield, though the turbo still comes out.
  EXPECT_GT(counts[kWeaponTurbo], 0);
}
