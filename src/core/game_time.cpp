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
  StartTime += GameTime - pauseStart;
  RefreshGameTime();
}

namespace {
int raceClock = kRaceClockStart;
}

void StartRaceClock() {
  raceClock = kRaceClockStart;
  ReadRaceClock();
}

void ReadRaceClock() {
  GameTime = raceClock;
  StartTime = MilliSecs() - GameTime;
}

void TickRaceClock() { raceClock += UpdateInterval; }

int RaceClockNow() { return raceClock; }

void SetRaceClock(int reading) { raceClock = reading; }

int RaceStepNumber() { return UpdateInterval > 0 ? (raceClock - kRaceClockStart) / UpdateInterval : 0; }
