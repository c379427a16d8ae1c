// Fired weapons: shells, laser bolts, plasma balls, homing missiles, mines and bombs. Each
// lives in one class-level list from its creation until it expires.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "race/weapon_tunables.h"

class TCar;
class TImage;
class TSound;
class TStateWriter;
class TStateReader;

// The six kinds, numbered for a saved race.
enum class TWeaponKind : uint8_t { Cannon, Laser, Plasma, Missile, Mine, Bomb };

class TWeapon {
 public:
  virtual ~TWeapon() = default;

  virtual void Update() = 0;
  virtual void Draw(float tween);
  virtual TWeaponKind Kind() const = 0;
  // Everything its next update reads, for a saved race; the picture and colour follow from
  // the kind and the firer.
  virtual void SaveState(TStateWriter& out) const;
  virtual void LoadState(TStateReader& in);
  // A weapon of the kind as a saved race puts it back: its picture, nothing fired or heard.
  static std::unique_ptr<TWeapon> MakeOfKind(TWeaponKind kind);
  // Mirrors the weapon off the first wall it crossed this update; true on a crossing.
  bool CheckWalls();
  // The first living ship other than the firer within radius; null when none.
  TCar* CheckShips(float radius) const;
  // Sets off the first mine or bomb within reach; true when one went.
  bool CheckMines();
  // Leaves its explosion (by type) and is removed from the list after this update.
  void Expire(int type);
  float GetVolume() const;

  static std::vector<std::unique_ptr<TWeapon>>& list();
  static void UpdateAll();
  static void DrawAll(float tween);
  static void ClearAll();

  // The Engine.ini numbers, read once on first use and kept for the whole run.
  static void LoadTunables();
  static TWeaponTunables& Tunables();

  // Kinds the mine test tells apart.
  virtual bool IsMine() const { return false; }
  bool Near(const TWeapon& other) const;
  virtual bool IsBomb() const { return false; }

  TImage* img = nullptr;
  float x = 0, y = 0;
  float oldx = 0, oldy = 0;
  float direction = 0;
  float speed = 0;
  int firedby = 0;
  std::string colour;
  bool expired = false;

 protected:
  // Places the weapon on the ship, pointing its way, and plays the firing sound (when given)
  // on the ship's effects channel at the ship's volume.
  void Launch(const TCar& ship, TImage* picture, float launchSpeed, TSound* firingSound);
  void MoveForward();
  // The bookkeeping after a hit: achievement event and kill when victim was destroyed.
  void CreditHit(int destroyed, const TCar& victim, int achievementEvent) const;
  // Adds a new weapon to the list and hands it back.
  template <class W>
  static W* AddToList(std::unique_ptr<W> weapon) {
    W* raw = weapon.get();
    list().push_back(std::move(weapon));
    return raw;
  }
};

// The four that fly on after a wall count their bounces.
class TBouncingWeapon : public TWeapon {
 public:
  void SaveState(TStateWriter& out) const override;
  void LoadState(TStateReader& in) override;
  int bouncecount = 0;
};

// A straight shell that bursts on walls: the cannon fires a dozen of them.
class TWeapon_Cannon : public TBouncingWeapon {
 public:
  TWeaponKind Kind() const override { return TWeaponKind::Cannon; }
  static TWeapon_Cannon* Create(TCar& ship);
  void Update() override;
};

// A bolt that bounces off walls a few times before it fades.
class TWeapon_Laser : public TBouncingWeapon {
 public:
  TWeaponKind Kind() const override { return TWeaponKind::Laser; }
  static TWeapon_Laser* Create(TCar& ship);
  void Update() override;
};

// A slow, heavy ball that trails smoke.
class TWeapon_Plasma : public TBouncingWeapon {
 public:
  TWeaponKind Kind() const override { return TWeaponKind::Plasma; }
  static TWeapon_Plasma* Create(TCar& ship);
  void Update() override;
};

// Turns towards the nearest opponent in front of it.
class TWeapon_Missile : public TBouncingWeapon {
 public:
  TWeaponKind Kind() const override { return TWeaponKind::Missile; }
  static TWeapon_Missile* Create(TCar& ship);
  void Update() override;

 private:
  void SeekTarget();
};

// Left behind; drifts round a small circle until a ship runs into it.
class TWeapon_Mine : public TWeapon {
 public:
  TWeaponKind Kind() const override { return TWeaponKind::Mine; }
  static TWeapon_Mine* Create(TCar& ship);
  void Update() override;
  bool IsMine() const override { return true; }
};

// Spins where it was dropped and blasts every ship near it when its fuse runs out.
class TWeapon_Bomb : public TWeapon {
 public:
  TWeaponKind Kind() const override { return TWeaponKind::Bomb; }
  void SaveState(TStateWriter& out) const override;
  void LoadState(TStateReader& in) override;
  static TWeapon_Bomb* Create(TCar& ship);
  void Update() override;
  bool IsBomb() const override { return true; }
  int timer = 0;

 private:
  void Blast();
};
