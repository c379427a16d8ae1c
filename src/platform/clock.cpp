/*
 * Keeps one process-wide clock, either the steady system clock or a virtual one moved only by
 * Delay and AdvanceVirtualClock, and MilliSecs reads whichever is active. With jitter on, the
 * virtual reading comes from its own seeded generator and is held so that it never falls.
 * SaveClock and RestoreClock copy all of this, generator included, so the offsets resume exactly
 * where they were.
 */
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

bool virtualActive = false;
long long virtualNow = 0;

// The jittered reading of the virtual clock; its generator is its own, so that the game's
// random numbers do not depend on how often the clock is advanced.
struct TJitter {
  int span = 0;
  std::mt19937_64 generator;
  long long reading = 0;
};
TJitter jitter;

void MoveVirtualClock(long long ms) {
  virtualNow += ms;
  // Example with span 10: virtualNow 100 and an offset of 7 read 107; a step of 5 to 105 with an
  // offset of 0 still reads 107, because the max keeps readings from going back.
  if (jitter.span <= 1) return;
  std::uniform_int_distribution<int> offset(0, jitter.span - 1);
  jitter.reading = std::max(jitter.reading, virtualNow + offset(jitter.generator));
}

long long SteadyMilliSecs() {
  using namespace std::chrono;
  // The origin is taken at the first call, so readings count from then.
  static const steady_clock::time_point origin = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - origin).count();
}

}  // namespace

int MilliSecs() {
  // Truncation to 32 bits is the wrap the game accepts.
  if (!virtualActive) return static_cast<int>(SteadyMilliSecs());
  return static_cast<int>(jitter.span > 1 ? jitter.reading : virtualNow);
}

void UseVirtualClock(int startMs) {
  virtualActive = true;
  virtualNow = startMs;
  jitter = TJitter{};
}

void SetVirtualClockJitter(int spanMs, unsigned long long seed) {
  jitter.span = spanMs;
  jitter.generator.seed(seed);
  jitter.reading = virtualNow;
}

void UseSystemClock() { virtualActive = false; }

bool VirtualClockActive() { return virtualActive; }

void AdvanceVirtualClock(int ms) {
  if (virtualActive && ms > 0) MoveVirtualClock(ms);
}

void Delay(int ms) {
  if (ms <= 0) return;
  if (virtualActive) {
    MoveVirtualClock(ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

int SystemMilliSecs() { return static_cast<int>(SteadyMilliSecs()); }

TClockState SaveClock() {
  TClockState state;
  state.virtualActive = virtualActive;
  state.virtualNow = virtualNow;
  state.jitterSpan = jitter.span;
  state.jitterGenerator = jitter.generator;
  state.jitterReading = jitter.reading;
  return state;
}

void RestoreClock(const TClockState& state) {
  virtualActive = state.virtualActive;
  virtualNow = state.virtualNow;
  jitter.span = state.jitterSpan;
  jitter.generator = state.jitterGenerator;
  jitter.reading = state.jitterReading;
}
