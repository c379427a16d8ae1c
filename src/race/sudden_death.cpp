#include "race/sudden_death.h"

#include "race/car.h"
#include "race/race.h"
#include "race/race_tunables.h"
#include "race/screen_message.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "locale/locale.h"
#include "track/track.h"

void UpdateSuddenDeath() {
  if (Race().settings.type != kRaceSurvival || !RaceTrack() || RaceTrack()->racestatus != 1) return;
  const int racing = GameTime - RaceTrack()->racestarttime;
  const int after = static_cast<int>(RaceTune.suddendeath_after);
  if (racing < after) return;
  if (racing - UpdateInterval < after && TCar::SelectPlayerCar()) {
    TScreenMessage::CreateForAll(1.0f / 3, TLocale::getText("Sudden death!"), 2500, 1.5f);
  }
  const float wear = RaceTune.suddendeath_wear / static_cast<float>(UpdatesPerSecond);
  for (TCar* ship : TCar::list()) {
    // The wear goes straight to the hull: shields and the shield weapon do not stop time.
    if (!ship->RaceIsOver()) ship->AddDamage(wear, 1, "sudden death");
  }
}
