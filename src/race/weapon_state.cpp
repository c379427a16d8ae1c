// A fired weapon's part of a saved race, and a weapon made again from its kind.
#include "core/game_media.h"
#include "core/state_bytes.h"
#include "race/car.h"
#include "race/weapon.h"

namespace {

// Only the image is set here; position, heading, speed and firer are filled in by LoadState after
// the weapon is made.
template <class W>
std::unique_ptr<TWeapon> Blank(TImage* picture) {
  auto weapon = std::make_unique<W>();
  weapon->img = picture;
  return weapon;
}

}  // namespace

std::unique_ptr<TWeapon> TWeapon::MakeOfKind(TWeaponKind kind) {
  switch (kind) {
    case TWeaponKind::Cannon: return Blank<TWeapon_Cannon>(ImgCannon.get());
    case TWeaponKind::Laser: return Blank<TWeapon_Laser>(ImgLaser.get());
    case TWeaponKind::Plasma: return Blank<TWeapon_Plasma>(ImgPlasma.get());
    case TWeaponKind::Missile: return Blank<TWeapon_Missile>(ImgMissile.get());
    case TWeaponKind::Mine: return Blank<TWeapon_Mine>(ImgMine.get());
    case TWeaponKind::Bomb: return Blank<TWeapon_Bomb>(ImgBomb.get());
  }
  // Reached for a kind value outside the named cases, so loading stops instead of making a weapon.
  throw TStateRefusal("a weapon of an unknown kind");
}

void TWeapon::SaveState(TStateWriter& out) const {
  // The comma operator writes the fields left to right; LoadState must read the same seven fields
  // in the same order.
  out.Put(x), out.Put(y), out.Put(oldx), out.Put(oldy), out.Put(direction), out.Put(speed), out.Put(firedby);
}

void TWeapon::LoadState(TStateReader& in) {
  in.Get(x), in.Get(y), in.Get(oldx), in.Get(oldy), in.Get(direction), in.Get(speed), in.Get(firedby);
  const TCar* firer = TCar::SelectById(firedby);
  // The colour is not saved but taken again from the firing ship; if no ship has that id, it is
  // left empty.
  colour = firer ? firer->colour : std::string();
  expired = false;
}

void TBouncingWeapon::SaveState(TStateWriter& out) const {
  // The base fields come first and the subclass's own field last, matching the read order in
  // LoadState.
  TWeapon::SaveState(out);
  out.Put(bouncecount);
}

void TBouncingWeapon::LoadState(TStateReader& in) {
  TWeapon::LoadState(in);
  in.Get(bouncecount);
}

void TWeapon_Bomb::SaveState(TStateWriter& out) const {
  TWeapon::SaveState(out);
  out.Put(timer);
}

void TWeapon_Bomb::LoadState(TStateReader& in) {
  TWeapon::LoadState(in);
  in.Get(timer);
}
