// GameTime: the clock minus StartTime, with paused time taken out.
#pragma once

// GameTime = clock - StartTime.
void RefreshGameTime();
// Notes where a pause began (in GameTime).
void BeginPauseTime();
// Moves StartTime forward by the length of the pause, so that it does not count.
void EndPauseTime();

// A race runs on a clock of its own. It starts at the same reading for every race and moves
// on by exactly one update interval each simulation step, whatever the frames did, so a race
// is the same for the same seed and the same controls: the replays and ghost laps rest on it.
// While it runs, GameTime reads it; the wall clock only paces the steps.
inline constexpr int kRaceClockStart = 1000;
// The clock at its start reading, and GameTime with it.
void StartRaceClock();
// GameTime = the race clock; StartTime follows, so that a menu drawn over the race (the
// options' key capture) sees time go on from there.
void ReadRaceClock();
// One update's worth of race time has passed.
void TickRaceClock();
int RaceClockNow();
// The clock put back to a reading of a saved race.
void SetRaceClock(int reading);
// Simulation steps run since the grid: the step the race clock stands at.
int RaceStepNumber();
