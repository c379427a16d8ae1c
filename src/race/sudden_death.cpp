#include "race/sudden_death.h"

#include "race/car.h"
#include "race/race.h"
#include "race/race_tunables.h"
#include "race/screen_message.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "locale/locale.h"
#include "track/track.h"

namespace {

// The one ship still living, or null while there are more (or none).
TCar* LastShipLeft() {
  TCar* last = nullptr;
  for (TCar* ship : TCar::list()) {
    if (ship->damage >= 100) continue;
    if (last) return nullptr;
    last = ship;
  }
  return last;
}

// The ship the wear of this step would take last: the least worn, the leader on a tie.
TCar* LeastWorn() {
  TCar* least = nullptr;
  for (TCar* ship : TCar::list()) {
    if (ship->damage < 100 && (!least || ship->damage < least->damage)) least = ship;
  }
  return least;
}

}  // namespace

bool EndSurvivalWithOneLeft() {
  TCar* last = LastShipLeft();
  if (!last) return false;
  TTrack& track = *RaceTrack();
  if (last->racefinishtime == 0) last->racefinishtime = GameTime - track.racestarttime;
  track.totallaps = last->lapscomplete;
  return true;
}

void UpdateSuddenDeath() {
  if (Race().settings.type != kRaceSurvival || !RaceTrack() || RaceTrack()->racestatus != 1) return;
  if (EndSurvivalWithOneLeft()) return;
  const int racing = GameTime - RaceTrack()->racestarttime;
  const int after = static_cast<int>(RaceTune.suddendeath_after);
  if (racing < after) return;
  if (racing - UpdateInterval < after && TCar::SelectPlayerCar()) {
    TScreenMessage::CreateForAll(1.0f / 3, TLocale::getText("Sudden death!"), 2500, 1.5f);
  }
  const float wear = RaceTune.suddendeath_wear / static_cast<float>(UpdatesPerSecond);
  // The wear decides the race; it never ends it with nobody left: when this step's wear would
  // take every living ship at once, the least worn is spared and wins.
  TCar* spared = LeastWorn();
  for (TCar* ship : TCar::list()) {
    if (ship->damage < 100 && ship->damage + wear < 100) spared = nullptr;
  }
  for (TCar* ship : TCar::list()) {
    // The wear goes straight to the hull: shields and the shield weapon do not stop time.
    if (!ship->RaceIsOver() && ship != spared) ship->AddDamage(wear, 1, "sudden death");
  }
  EndSurvivalWithOneLeft();
}
