/*
 * GameTime is the clock minus StartTime; a pause pushes StartTime forward by its own length.
 */
#include "core/game_time.h"

#include "platform/clock.h"
#include "core/game_state.h"

namespace {
int pauseStart = 0;
}

void RefreshGameTime() { GameTime = MilliSecs() - StartTime; }

void BeginPauseTime() {
  RefreshGameTime();
  pauseStart = GameTime;
}

void EndPauseTime() {
  RefreshGameTime();
  // A 3000 ms pause moves StartTime 3000 later, so GameTime resumes where it stopped.
  StartTime += GameTime - pauseStart;
  RefreshGameTime();
}
