// Ships set up by hand on an empty track, fixed weapon numbers, recorded sounds and
// achievement events: enough to fly weapons without the database or any media.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_channel.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race.h"
#include "race/race_hooks.h"
#include "race/race_tunables.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/random.h"
#include "track/track.h"
#include "core/game_types.h"

// A sound that counts how often it was started and remembers the volume it was given.
class CountingSound : public TSound {
 public:
  // The fake channel keeps the last volume set on it; it stays -1 until SetVolume is called.
  class Channel : public TChannel {
   public:
    void Stop() override {}
    void SetPaused(int) override {}
    void SetVolume(float v) override { volume = v; }
    void SetPan(float) override {}
    void SetDepth(float) override {}
    void SetRate(float) override {}
    int Playing() override { return 0; }
    float volume = -1;
  };
  // Each Play counts once and returns this sound's own channel, whatever channel was passed in.
  TChannel* Play(TChannel*) override {
    ++plays;
    return &channel;
  }
  // Cue hands back the channel it was given and is not counted as a play.
  TChannel* Cue(TChannel* c) override { return c; }
  int plays = 0;
  Channel channel;
};

class WeaponTest : public testing::Test {
 protected:
  void SetUp() override {
    TWeapon::ClearAll();
    TCar::list().clear();
    CarStore().clear();
    Track = TTrack::Create();
    Track->totallaps = 3;
    Track->mode = kModeRacing;
    // Weapon tunables and the race's damage figures are fixed here, so results do not depend on
    // any loaded settings.
    TWeapon::Tunables() = Tune();
    RaceTune.weapondamage_laser = 6;
    RaceTune.weapondamage_plasma = 9;
    RaceTune.weapondamage_cannon = 12;
    RaceTune.weapondamage_missile = 35;
    RaceTune.weapondamage_mine = 25;
    RaceTune.weapondamage_bomb = 50;
    RaceType = Race().settings.type = kRaceNormal;
    GameTime = 100000;
    FxVolume = 1;
    BombZoomEnd = 0;
    SoundQueue.clear();
    TParticle::list().clear();
    TScreenMessage::list().clear();
    // A fixed seed makes random outcomes repeat from run to run.
    SeedRnd(11);
    // Each achievement event raised during a test is appended to events_ for the test to check.
    Race().hooks.checkAchievement = [this](int event) { events_.push_back(event); };
    // Every sound a weapon may play is swapped for a CountingSound, which both Plays and the
    // volume checks rely on.
    for (SoundPtr* sound : {&SndBomb, &SndBoost, &SndWeaponPickUp, &SndRicochet, &SndExplosionMedium,
                            &SndExplosionLarge, &SndLaser, &SndCannon, &SndMine, &SndShield}) {
      *sound = std::make_unique<CountingSound>();
    }
  }
  void TearDown() override {
    TWeapon::ClearAll();
    TCar::list().clear();
    CarStore().clear();
    Track.reset();
    Race().hooks.checkAchievement = nullptr;
    SoundQueue.clear();
    // The fakes are released so that none outlives the fixture.
    for (SoundPtr* sound : {&SndBomb, &SndBoost, &SndWeaponPickUp, &SndRicochet, &SndExplosionMedium,
                            &SndExplosionLarge, &SndLaser, &SndCannon, &SndMine, &SndShield}) {
      sound->reset();
    }
    RaceType = Race().settings.type = kRaceNone;
  }

  static TWeaponTunables Tune() {
    TWeaponTunables t;
    t.weaponspeed_cannon = 18;
    t.weaponspeed_laser = 20;
    t.weaponspeed_plasma = 16;
    t.weaponspeed_missile = 12;
    t.weaponspeed_mine = 0;
    t.weaponspeed_bomb = 6;
    t.weaponturn_missile = 4;
    t.weaponlife_bomb = 1000;
    t.weaponradius_bomb = 200;
    t.padlife_boost = 3000;
    t.padlife_weapon = 5000;
    return t;
  }

  // A living computer ship with shield 1, so that damage arrives unchanged.
  TCar& AddShip(int id, float x, float y, float direction = 0) {
    // CarStore owns the ship, and TCar::list holds only a pointer to it; SetUp and TearDown clear
    // both.
    CarStore().push_back(std::make_unique<TCar>());
    TCar& ship = *CarStore().back();
    ship.id = id;
    // Setting the old position equal to the new one means the ship has not moved before the first
    // step.
    ship.x = ship.oldx = x;
    ship.y = ship.oldy = y;
    ship.direction = direction;
    ship.shield = 1;
    ship.lapscomplete = 0;
    // Positions follow the order of adding: the first ship is 1, the second 2.
    ship.position = static_cast<int>(TCar::list().size()) + 1;
    ship.colour = "$FF00FF00";
    TCar::list().push_back(&ship);
    return ship;
  }

  // A straight wall from (x1, y1) to (x2, y2).
  void AddWall(int x1, int y1, int x2, int y2) {
    // A wall is a pair of points with ids 0 then 1.
    Track->l_wallpoints.push_back(TWayPoint::Create(0, x1, y1));
    Track->l_wallpoints.push_back(TWayPoint::Create(1, x2, y2));
  }

  // One simulation step of the weapons, 16 ms on.
  void Step(int count = 1) {
    for (int k = 0; k < count; ++k) {
      // Every step advances GameTime by 16 ms before the weapons update.
      GameTime += 16;
      TWeapon::UpdateAll();
    }
  }

  // The cast holds only for the sounds that SetUp replaced with a CountingSound.
  static int Plays(const SoundPtr& sound) { return static_cast<CountingSound*>(sound.get())->plays; }

  template <class W>
  static int Count() {
    int n = 0;
    // This counts the live weapons whose dynamic type is W.
    for (const auto& w : TWeapon::list()) n += dynamic_cast<W*>(w.get()) != nullptr;
    return n;
  }

  std::vector<int> events_;
};
