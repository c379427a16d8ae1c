// The one millisecond clock. Every reading of time in the game goes through MilliSecs(),
// so that a headless run can swap in a virtual clock that only moves when told to.
#pragma once

#include <random>

// Milliseconds since an arbitrary start; wraps after about 24 days, which the game ignores.
int MilliSecs();

// Switches to a virtual clock that starts at startMs and advances only by AdvanceVirtualClock.
void UseVirtualClock(int startMs = 0);
// Back to the system's steady clock.
void UseSystemClock();
bool VirtualClockActive();
// Makes the virtual clock read like a real one: between two advances it reads its value plus
// an offset below spanMs, drawn anew at each advance from a generator seeded with seed, so
// that readings are not all multiples of the step. Readings never go backwards. A span of
// 0 or 1 turns it off. UseVirtualClock turns it off too.
void SetVirtualClockJitter(int spanMs, unsigned long long seed);
// Moves the virtual clock forward; does nothing while the system clock is in use.
void AdvanceVirtualClock(int ms);
// Waits: sleeps on the system clock, advances the virtual one.
void Delay(int ms);

// The system's steady clock in milliseconds, whichever clock MilliSecs reads: for pacing what
// a person sees (a progress bar) while a run goes on at its own virtual pace.
int SystemMilliSecs();

// Which clock runs and where it stands, jitter included: a run on a clock of its own (a
// track check inside a game) saves the game's clock, and puts it back whole afterwards.
struct TClockState {
  bool virtualActive = false;
  long long virtualNow = 0;
  int jitterSpan = 0;
  std::mt19937_64 jitterGenerator;
  long long jitterReading = 0;
};
TClockState SaveClock();
void RestoreClock(const TClockState& state);
