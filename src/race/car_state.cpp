// A ship's part of a saved race: everything its next update reads. What is only seen or
// heard (pictures, blur copies, the HUD's slide, channels) stays as it is.
#include <string_view>

#include "core/state_bytes.h"
#include "race/car.h"
#include "race/race.h"
#include "track/track.h"

namespace {

// The causes AddDamage is given, so that a saved cause points at the same text again.
constexpr const char* kCauses[] = {"wall", "ship", "terrain", "elimination", "sudden death", "cannon", "laser",
                                   "plasma", "missile", "mine", "bomb", "weapon", "damage"};

// A null cause becomes -1, meaning none. Text that matches no entry is saved as the last entry,
// "damage". The match compares text, so a cause from anywhere that spells the same word maps to
// the same number.
int CauseNumber(const char* cause) {
  if (!cause) return -1;
  for (int i = 0; i < int(std::size(kCauses)); ++i) {
    if (std::string_view(cause) == kCauses[i]) return i;
  }
  return int(std::size(kCauses)) - 1;
}

// A negative number restores no cause. A number past the table's end refuses the whole saved state
// instead of pointing outside the table.
const char* CauseOf(int number) {
  if (number < 0) return nullptr;
  if (number >= int(std::size(kCauses))) throw TStateRefusal("a ship's cause of destruction is unknown");
  return kCauses[number];
}

// The waypoint a ship heads for, as its list (0..9 the racing lines, 10 the pit lane) and its
// place there; -1 for none.
constexpr int kPitList = kRacingLines;

// Returns null when no track is loaded or the number is outside 0..kPitList.
const TWayPointList* ListNumbered(int list) {
  if (!RaceTrack() || list < 0 || list > kPitList) return nullptr;
  return list == kPitList ? &RaceTrack()->l_pitwaypoints : &RaceTrack()->l_waypoints[size_t(list)];
}

// Finds the list whose storage holds the pointer by comparing addresses. A null pointer, or one
// that lies in none of the lists, is written as -1, -1.
void PutWayPoint(TStateWriter& out, const TWayPoint* point) {
  for (int list = 0; point && list <= kPitList; ++list) {
    const TWayPointList& points = *ListNumbered(list);
    if (!points.empty() && point >= points.data() && point < points.data() + points.size()) {
      out.Put(int16_t(list));
      out.Put(int32_t(point - points.data()));
      return;
    }
  }
  out.Put(int16_t(-1));
  out.Put(int32_t(-1));
}

// Both numbers are read before any check, so a "none" entry leaves the reader at the next field. A
// list or place that the current track lacks refuses the state.
const TWayPoint* GetWayPoint(TStateReader& in) {
  const int list = in.Get<int16_t>();
  const int at = in.Get<int32_t>();
  if (list < 0) return nullptr;
  const TWayPointList* points = ListNumbered(list);
  if (!points || at < 0 || at >= int(points->size())) throw TStateRefusal("a ship heads for a point the track lacks");
  return &(*points)[size_t(at)];
}

}  // namespace

// The order and the types of the values written here must match LoadState's reads one for one. Any
// field added to one method must be added to the other at the same place.
void TCar::SaveState(TStateWriter& out) const {
  out.Part("ship motion", id);
  out.Put(x), out.Put(y), out.Put(oldx), out.Put(oldy), out.Put(xvel), out.Put(yvel);
  out.Put(speed), out.Put(drift), out.Put(steer), out.Put(direction), out.Put(terrain), out.Put(oldterrain);
  out.Put(kers), out.Put(gassing), out.Put(pitting), out.Put(limitspeed);
  out.Part("ship damage", id);
  out.Put(damage), out.Put(damagetaken), out.Put(dietime), out.Put(lastwallcollision), out.Put(shieldalpha);
  // The cause is saved as its number in kCauses. All 13 entries fit in an int8_t.
  out.Put(weaponshieldalpha), out.Put(int8_t(CauseNumber(destroyedby)));
  out.Put(damageledger.wall), out.Put(damageledger.ship), out.Put(damageledger.terrain), out.Put(damageledger.weapon);
  out.Part("ship laps", id);
  out.Put(handedover), out.Put(position), out.Put(lapscomplete), out.Put(lastqualifyinglap), out.Put(lastwayline), out.Put(lapstarttime);
  out.Put(lastlaptime), out.Put(bestlaptime), out.Put(racefinishtime), out.Put(pts);
  // The count goes before the texts so that loading knows how many texts to read.
  out.Put(uint32_t(l_laptimes.size()));
  for (const std::string& lap : l_laptimes) out.Text(lap);
  out.Part("ship weapons", id);
  out.Put(weapon), out.Put(weaponcount), out.Put(lastweaponshot), out.Put(lastpickup), out.Put(kills);
  out.Put(shotsfired);
  out.Part("ship driver", id);
  out.Put(controller), out.Put(randno), out.Put(randomoffspell), out.Put(myracingline), out.Put(dir2wp);
  // The pointer is saved as a list number and a place, because addresses do not survive a reload.
  PutWayPoint(out, nextwp);
  out.Part("ship stats", id);
  out.Put(shield), out.Put(topspeed), out.Put(handling), out.Put(accel);
}

// Reads the values in SaveState's order. The track must already be loaded, or nextwp cannot be
// resolved.
void TCar::LoadState(TStateReader& in) {
  in.Get(x), in.Get(y), in.Get(oldx), in.Get(oldy), in.Get(xvel), in.Get(yvel);
  in.Get(speed), in.Get(drift), in.Get(steer), in.Get(direction), in.Get(terrain), in.Get(oldterrain);
  in.Get(kers), in.Get(gassing), in.Get(pitting), in.Get(limitspeed);
  in.Get(damage), in.Get(damagetaken), in.Get(dietime), in.Get(lastwallcollision), in.Get(shieldalpha);
  in.Get(weaponshieldalpha);
  destroyedby = CauseOf(in.Get<int8_t>());
  in.Get(damageledger.wall), in.Get(damageledger.ship), in.Get(damageledger.terrain), in.Get(damageledger.weapon);
  in.Get(handedover), in.Get(position), in.Get(lapscomplete), in.Get(lastqualifyinglap), in.Get(lastwayline), in.Get(lapstarttime);
  in.Get(lastlaptime), in.Get(bestlaptime), in.Get(racefinishtime), in.Get(pts);
  // The list is sized from the saved count first, then filled in order.
  l_laptimes.resize(in.Count(4096));
  for (std::string& lap : l_laptimes) lap = in.Text();
  in.Get(weapon), in.Get(weaponcount), in.Get(lastweaponshot), in.Get(lastpickup), in.Get(kills);
  in.Get(shotsfired);
  in.Get(controller), in.Get(randno), in.Get(randomoffspell), in.Get(myracingline), in.Get(dir2wp);
  // Resolves against the current track's lists and refuses the state if the point is not there.
  nextwp = GetWayPoint(in);
  in.Get(shield), in.Get(topspeed), in.Get(handling), in.Get(accel);
}
