// Runs headless five-lap races on Ruze, all twelve ships computer-driven, and prints the
// simulated updates per second and the heap allocations made per update once the race runs;
// then the same races recorded for a replay, and what recording costs; then races of two
// (ships 1 and 2 people's, driven by the computer as a headless race of two drives them).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <unistd.h>

#include "race/seats.h"
#include "headless_bench_game.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_control.h"
#include "shell/command_line.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "shell/race_session.h"
#include "shell/replay_recorder.h"
#include "race/replay_codec.h"
#include "core/random.h"
#include "shell/start_up.h"
#include "track/track.h"

namespace {
long long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kRaces = 5;

struct RaceFigures {
  long long updates = 0;
  long long runningUpdates = 0;
  long long runningAllocations = 0;
  long long updatesWithAllocations = 0;
  double seconds = 0;
};

RaceFigures RunOneRace(const std::string& track, int seed, bool record, bool two = false) {
  // The game's numbers give the race its seed; the race's own, left by the race before, give
  // the computer ships' spread of stats at the set-up.
  SeedRnd(static_cast<uint64_t>(seed));
  Race().random.Seed(static_cast<uint64_t>(seed));
  // The race before leaves its points and its finishing order, which would change the grid
  // and who draws which number: each race here starts from the same field.
  TCar::ResetPointsAll();
  std::sort(TCar::list().begin(), TCar::list().end(), [](const TCar* a, const TCar* b) { return a->id < b->id; });
  RaceOptions options;
  options.track = track;
  options.laps = 5;
  if (two) {
    options.ship = 1;
    options.ship2 = 2;
  }
  SetSeatHands(1, two ? TSeatHands::Computer : TSeatHands::Own);
  SetSeatHands(2, two ? TSeatHands::Computer : TSeatHands::Own);
  RaceFigures figures;
  if (!PrepareRace(options)) return figures;
  if (record) RaceRecorder().Begin();
  const TStepTapScope tap(record ? &RaceRecorder() : nullptr);
  const auto start = std::chrono::steady_clock::now();
  while (!AllShipsDone() && figures.updates < 200000) {
    const bool running = Track->racestatus == 1;
    const long long before = g_allocations;
    StepRace();
    if (running) {
      figures.runningAllocations += g_allocations - before;
      if (g_allocations != before) ++figures.updatesWithAllocations;
      ++figures.runningUpdates;
    }
    AdvanceVirtualClock(UpdateInterval);
    ++figures.updates;
  }
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QuitRace();
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  // It takes no options: anything given is a question, answered without racing.
  if (argc > 1) {
    std::printf("usage: %s\n  times the race simulation: %d five-lap races of 12 ships on Ruze, plain and recorded, "
                "then races of two; prints updates per second and heap allocations\n",
                argv[0], kRaces);
    return std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h" ? 0 : 2;
  }
  const THeadlessBenchGame game("bench-race");
  if (!game.Started()) return 1;

  // One race unmeasured first: the caches and the heap warm up for both kinds alike. Then
  // plain and recorded races alternate, so that a busy machine weighs on both alike.
  RunOneRace("Ruze", 1, false);
  RaceFigures total, recorded;
  for (int race = 0; race < kRaces; ++race) {
    for (RaceFigures* sum : {&total, &recorded}) {
      const RaceFigures one = RunOneRace("Ruze", race + 1, sum == &recorded);
      sum->updates += one.updates;
      sum->runningUpdates += one.runningUpdates;
      sum->runningAllocations += one.runningAllocations;
      sum->updatesWithAllocations += one.updatesWithAllocations;
      sum->seconds += one.seconds;
    }
  }
  std::printf("race simulation, Ruze, 12 ships, %d five-lap races: %lld updates in %.3f s\n", kRaces, total.updates,
              total.seconds);
  std::printf("  updates per second: %.0f (target at least 50000)\n", double(total.updates) / total.seconds);
  std::printf("  seconds per five-lap race: %.3f\n", total.seconds / kRaces);
  std::printf("  heap allocations while racing: %lld in %lld updates (%.4f per update)\n", total.runningAllocations,
              total.runningUpdates, double(total.runningAllocations) / double(total.runningUpdates ? total.runningUpdates : 1));
  std::printf("  updates that allocated at all: %lld (a new terrain-sound channel when a ship changes surface, fired weapons; nothing else)\n",
              total.updatesWithAllocations);
  const double plain = double(total.updates) / total.seconds, recording = double(recorded.updates) / recorded.seconds;
  std::printf("recorded for a replay: %.0f updates per second, %.1f %% of the plain races' (target within 2 %%)\n",
              recording, 100.0 * recording / plain);
  std::printf("  heap allocations while racing and recording: %lld in %lld updates (%.4f per update)\n",
              recorded.runningAllocations, recorded.runningUpdates,
              double(recorded.runningAllocations) / double(recorded.runningUpdates ? recorded.runningUpdates : 1));
  std::printf("  the last replay: %zu bytes for %u updates\n", EncodeReplay(RaceRecorder().Take(TReplayEnding::Finished)).size(),
              RaceRecorder().Updates());
  RaceFigures pair;
  for (int race = 0; race < kRaces; ++race) {
    const RaceFigures one = RunOneRace("Ruze", race + 1, true, true);
    pair.updates += one.updates;
    pair.seconds += one.seconds;
  }
  std::printf("races of two, recorded: %.0f updates per second, %.1f %% of the plain races'\n",
              double(pair.updates) / pair.seconds, 100.0 * double(pair.updates) / pair.seconds / plain);
  std::printf("  the last replay of two: %zu bytes for %u updates\n",
              EncodeReplay(RaceRecorder().Take(TReplayEnding::Finished)).size(), RaceRecorder().Updates());
  return 0;
}
