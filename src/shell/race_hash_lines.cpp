/*
 * Prints "step S hash H" only on steps that are multiples of every_; an every_ of zero or less
 * prints nothing.
 */
#include "shell/race_hash_lines.h"

#include "core/game_time.h"
#include "race/race.h"
#include "race/race_state.h"

void TRaceHashLines::AfterStep() {
  const int step = RaceStepNumber();
  if (every_ <= 0 || step % every_ != 0) return;
  std::fprintf(out_, "step %d hash %s\n", step, HashText(HashRace(Race())).c_str());
}
