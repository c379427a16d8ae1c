#include "race/race_state.h"

#include <xxhash.h>

#include <algorithm>
#include <cstdio>

#include "core/game_state.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_control.h"
#include "race/seats.h"
#include "race/weapon.h"
#include "track/track.h"

namespace {

// No race holds more: twelve ships, and the mines of a long race.
constexpr uint32_t kMostWeapons = 1 << 16;

void SaveClockAndNumbers(TStateWriter& out) {
  out.Part("clock");
  out.Put(RaceClockNow());
  out.Put(GameTime);
  out.Part("random numbers");
  for (const uint32_t word : Race().random.State()) out.Put(word);
}

void LoadClockAndNumbers(TStateReader& in) {
  SetRaceClock(in.Get<int>());
  in.Get(GameTime);
  std::array<uint32_t, 4> words{};
  for (uint32_t& word : words) in.Get(word);
  Race().random.SetState(words);
}

void SaveSettings(TStateWriter& out) {
  out.Part("race settings");
  out.Put(Race().settings.type), out.Put(Race().settings.difficulty), out.Put(Race().settings.laps);
  out.Put(static_cast<uint8_t>(Race().settings.assist));
  out.Put(Race().compareMode);
  out.Part("seats");
  // Whether the computer drives, not whose hands are on the keys: a race and its replay (the
  // recorded controls in the person's place) are one race.
  for (const TSeat& seat : Race().seats) out.Put(static_cast<uint8_t>(seat.hands == TSeatHands::Computer));
  out.Part("start sequence");
  out.Put(Race().countdownStep);
}

void LoadSettings(TStateReader& in) {
  in.Get(Race().settings.type), in.Get(Race().settings.difficulty), in.Get(Race().settings.laps);
  const auto assist = in.Get<uint8_t>();
  if (assist > 1) throw TStateRefusal("the assist setting is unknown");
  Race().settings.assist = assist == 1;
  in.Get(Race().compareMode);
  for (TSeat& seat : Race().seats) {
    const auto computer = in.Get<uint8_t>();
    if (computer > 1) throw TStateRefusal("a seat's hands are unknown");
    if (computer == 1) {
      seat.hands = TSeatHands::Computer;
    } else if (seat.hands == TSeatHands::Computer) {
      seat.hands = TSeatHands::Own;
    }
  }
  in.Get(Race().countdownStep);
}

// The ships in race order, each by its id.
void SaveShips(TStateWriter& out) {
  out.Part("ship order");
  out.Put(static_cast<uint32_t>(TCar::list().size()));
  for (const TCar* ship : TCar::list()) out.Put(ship->id);
  for (const TCar* ship : TCar::list()) ship->SaveState(out);
}

void LoadShips(TStateReader& in) {
  std::vector<TCar*> order(in.Count(static_cast<uint32_t>(CarStore().size())));
  for (TCar*& ship : order) {
    ship = nullptr;
    const int id = in.Get<int>();
    for (const auto& stored : CarStore()) {
      if (stored->id == id) ship = stored.get();
    }
    if (!ship || std::count(order.begin(), order.end(), ship) > 1) throw TStateRefusal("the saved race has other ships");
  }
  TCar::list() = order;
  for (TCar* ship : order) ship->LoadState(in);
}

void SaveWeapons(TStateWriter& out) {
  out.Part("weapons");
  uint32_t live = 0;
  for (const auto& weapon : TWeapon::list()) live += weapon->expired ? 0 : 1;
  out.Put(live);
  for (const auto& weapon : TWeapon::list()) {
    if (weapon->expired) continue;
    out.Put(weapon->Kind());
    weapon->SaveState(out);
  }
}

void LoadWeapons(TStateReader& in) {
  auto& weapons = TWeapon::list();
  // Put back, not fired: no explosion is left where they were.
  weapons.clear();
  const uint32_t n = in.Count(kMostWeapons);
  for (uint32_t i = 0; i < n; ++i) {
    const auto kind = in.Get<TWeaponKind>();
    if (static_cast<uint8_t>(kind) > static_cast<uint8_t>(TWeaponKind::Bomb)) throw TStateRefusal("a weapon of an unknown kind");
    weapons.push_back(TWeapon::MakeOfKind(kind));
    weapons.back()->LoadState(in);
  }
}

void Load(const TSavedRace& saved) {
  TStateReader in(saved.bytes);
  if (!RaceTrack()) throw TStateRefusal("there is no track to put the race on");
  LoadClockAndNumbers(in);
  LoadSettings(in);
  RaceTrack()->LoadRaceState(in);
  LoadShips(in);
  LoadWeapons(in);
  if (!in.AtEnd()) throw TStateRefusal("the saved race is longer than a race");
}

const char* PartOf(const TStateMarks& marks, size_t offset, int& index) {
  const TStateMark* found = nullptr;
  for (const TStateMark& mark : marks) {
    if (mark.offset > offset) break;
    found = &mark;
  }
  index = found ? found->index : -1;
  return found ? found->part : "the end";
}

}  // namespace

namespace {

// Runs fn with race in place: the race's ships and track answer for it while it is saved or
// put back, whichever race was in place before.
template <class Fn>
auto InPlace(TRace& race, Fn fn) {
  if (&race == &Race()) return fn();
  const TRaceInPlace place(race);
  return fn();
}

void Save(TSavedRace& saved, TStateMarks* marks) {
  TStateWriter out(saved.bytes, marks);
  SaveClockAndNumbers(out);
  SaveSettings(out);
  if (RaceTrack()) RaceTrack()->SaveRaceState(out);
  SaveShips(out);
  SaveWeapons(out);
}

}  // namespace

void SaveRace(TRace& race, TSavedRace& saved, TStateMarks* marks) {
  InPlace(race, [&] { Save(saved, marks); });
}

TSavedRace SaveRace(TRace& race) {
  TSavedRace saved;
  SaveRace(race, saved);
  return saved;
}

std::string RestoreRace(TRace& race, const TSavedRace& saved) {
  return InPlace(race, [&saved]() -> std::string {
    // The race as it stands, to go back to on a refusal; one buffer for every restore, so
    // that rolling back allocates nothing.
    static TSavedRace before;
    Save(before, nullptr);
    try {
      Load(saved);
      return "";
    } catch (const TStateRefusal& refusal) {
      Load(before);
      return refusal.what();
    }
  });
}

uint64_t HashSavedRace(const TSavedRace& saved) { return XXH3_64bits(saved.bytes.data(), saved.bytes.size()); }

uint64_t HashRace(TRace& race) {
  // One buffer for every hash: a hash every few steps allocates nothing.
  static TSavedRace scratch;
  SaveRace(race, scratch);
  return HashSavedRace(scratch);
}

std::string HashText(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string FirstDifference(const TSavedRace& a, const TStateMarks& marksOfA, const TSavedRace& b) {
  const size_t common = std::min(a.bytes.size(), b.bytes.size());
  const auto at = std::mismatch(a.bytes.begin(), a.bytes.begin() + long(common), b.bytes.begin());
  if (at.first == a.bytes.begin() + long(common) && a.bytes.size() == b.bytes.size()) return "";
  int index = -1;
  const std::string part = PartOf(marksOfA, size_t(at.first - a.bytes.begin()), index);
  return index >= 0 ? part + " " + std::to_string(index) : part;
}
