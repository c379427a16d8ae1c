// What rolling a race back costs: a save, a hash, and a race put back eight steps and run
// again, with twelve ships mid-race, on several tracks; and the size of a saved race.
// Prints the median and the worst of each against its target.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "headless_bench_game.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "platform/audio_driver.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "race/race.h"
#include "race/race_state.h"
#include "shell/command_line.h"
#include "shell/race_session.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "shell/replay_scrub.h"
#include "shell/start_up.h"

namespace {

constexpr int kDepth = 8;
// From the grid through the start to well into the race, a sample every few steps.
constexpr int kFirstSample = 600, kSampleEvery = 7, kLastSample = 6000;

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::time_point from) {
  return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

struct Figures {
  std::vector<double> save, hash, rollback;
  size_t largest = 0;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Worst(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// One race: at every sample the race is saved and hashed (timed), and the race saved eight
// steps before is put back and the eight steps run again (timed), as a rollback does.
void MeasureRace(const std::string& track, int seed, Figures& figures) {
  RaceOptions race;
  race.track = track;
  race.difficulty = kDifficultyHard;
  race.laps = 5;
  if (!PrepareRace(race)) return;
  std::vector<TSavedRace> kept(kDepth + 1);
  TSavedRace now;
  for (int step = 1; step <= kLastSample && !AllShipsDone(); ++step) {
    StepRaceHeadless();
    SaveRace(Race(), kept[size_t(step) % kept.size()]);
    if (step < kFirstSample || step % kSampleEvery != 0) continue;
    auto start = Clock::now();
    SaveRace(Race(), now);
    figures.save.push_back(Microseconds(start));
    figures.largest = std::max(figures.largest, now.bytes.size());
    start = Clock::now();
    const uint64_t hash = HashRace(Race());
    figures.hash.push_back(Microseconds(start));
    start = Clock::now();
    RestoreRace(Race(), kept[size_t(step - kDepth) % kept.size()]);
    for (int again = 0; again < kDepth; ++again) StepRaceHeadless();
    figures.rollback.push_back(Microseconds(start));
    if (HashRace(Race()) != hash) std::fprintf(stderr, "bench_rollback: %s seed %d: step %d ran differently\n", track.c_str(), seed, step);
  }
  CallOffRace();
}

// A five-lap race recorded, then watched: after playing to each point every 5 s, a jump
// back of 10 s (the race put back and run up to there quietly), timed.
std::vector<double> MeasureJumpsBack(const std::string& track) {
  std::vector<double> jumps;
  RaceOptions race;
  race.track = track;
  race.laps = 5;
  if (!PrepareRace(race)) return jumps;
  RaceRecorder().Begin();
  {
    const TStepTapScope tap(&RaceRecorder());
    while (!AllShipsDone()) StepRaceHeadless();
  }
  RaceRecorder().Stop();
  const TReplay replay = RaceRecorder().Take(TReplayEnding::Finished);
  CallOffRace();
  if (!PrepareReplayRace(replay)) return jumps;
  TReplayPlayback playback(replay);
  TReplayScrubber scrubber(playback);
  const uint32_t every = uint32_t(5000 / UpdateInterval);
  while (!playback.Over()) {
    StepRace();
    scrubber.Note();
    if (playback.Done() % every != 0 || playback.Done() < 2 * every) continue;
    const uint32_t at = playback.Done();
    const auto start = Clock::now();
    scrubber.JumpBy(-10000);
    jumps.push_back(Microseconds(start));
    scrubber.JumpTo(at);
  }
  CallOffRace();
  return jumps;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    std::printf("Usage: bench_rollback\nTimes saving, hashing and rolling back a race of twelve ships; prints the figures.\n");
    return std::string(argv[1]) == "--help" ? 0 : 2;
  }
  const THeadlessBenchGame game("bench-rollback");
  if (!game.Started()) return 1;
  SetSoundsMuted(true);
  const TQuietRaceHooks quiet(false);

  Figures figures;
  int seed = 1;
  for (const char* track : {"Ruze", "Qatt", "Mexxin", "Kefla"}) MeasureRace(track, seed++, figures);
  std::printf("rollback, 12 ships mid-race on four tracks, %zu samples\n", figures.save.size());
  std::printf("  save:                   median %7.1f us, worst %7.1f us (target median under 50 us)\n",
              Median(figures.save), Worst(figures.save));
  std::printf("  hash:                   median %7.1f us, worst %7.1f us (target median under 20 us)\n",
              Median(figures.hash), Worst(figures.hash));
  std::printf("  put back + %d steps:     median %7.1f us, worst %7.1f us (target median under 1000 us)\n", kDepth,
              Median(figures.rollback), Worst(figures.rollback));
  std::printf("  largest saved race:     %zu bytes (target under 65536)\n", figures.largest);
  const std::vector<double> jumps = MeasureJumpsBack("Ruze");
  std::printf("replay of a five-lap race on Ruze, %zu jumps back of 10 s: median %.1f us, worst %.1f us "
              "(target: the first frame within 100 ms)\n",
              jumps.size(), Median(jumps), Worst(jumps));
  return 0;
}
