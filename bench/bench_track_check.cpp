// Checks every built-in track the way the editor's button and --check-track do, and prints
// the seconds each check takes (its data looked at, three laps raced by twelve ships) and
// whether it was sound: the figure behind "a few seconds at most".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/game_language.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "progress/track_check.h"
#include "shell/command_line.h"
#include "shell/race_session.h"
#include "shell/start_up.h"
#include "track/track.h"

namespace {

const char* const kTracks[] = {"Test_Track", "Lazcon", "Ruze",     "Vozeru",   "Babstar", "Traztan", "Dreksu",
                               "Mexxin",     "Kefla",  "Zekkeron", "Plazmina", "Sattiros", "Qatt"};
// Each track is checked this many times; the median is printed.
constexpr int kRuns = 3;

}  // namespace

int main() {
  if (chdir(QX_GAME_DIR) != 0) {
    std::fprintf(stderr, "bench_track_check: cannot enter %s\n", QX_GAME_DIR);
    return 1;
  }
  const std::string save = "/tmp/quorvex-bench-check-" + std::to_string(getpid());
  setenv("XDG_DATA_HOME", save.c_str(), 1);
  SetHeadlessGraphics(true);
  CommandLineOptions options;
  options.headless = true;
  if (!StartUp(options)) return 1;
  LoadLanguage("en");
  EnsureRaceTrack();

  std::printf("track check, 12 computer ships, 3 laps, every built-in track (median of %d runs)\n", kRuns);
  double slowest = 0, total = 0;
  for (const char* name : kTracks) {
    if (!Track->LoadTrack(name, 0)) continue;
    std::vector<double> seconds;
    bool sound = true;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = std::chrono::steady_clock::now();
      sound = CheckTrack(TrackCheckCalls(nullptr)).Sound() && sound;
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    slowest = std::max(slowest, median);
    total += median;
    std::printf("  %-10s %.3f s  %s\n", name, median, sound ? "sound" : "NOT SOUND");
  }
  std::printf("  seconds per check: %.3f on average, %.3f at most (target at most 3)\n", total / std::size(kTracks),
              slowest);
  std::string cleanup = "rm -rf '" + save + "'";
  return std::system(cleanup.c_str()) == 0 ? 0 : 0;
}
