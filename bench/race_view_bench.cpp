// Runs the windowed race (Ruze, twelve ships, software OpenGL under Xvfb, pacing off) at
// 800 x 600 and at 1920 x 1080 and prints the median and 95th-percentile frame time of the
// race view and the time from program start to the first race frame.
// Then a replay of a race on the same track watched at x4 (four steps a frame at 60 frames a
// second) at 800 x 600. Then the split screen of a race of two at 1280 x 720 and 1920 x 1080,
// both players' ships driven by the computer so that both halves follow the racing. Each size
// runs in a child process of its own, as the game does, from the folder that holds its data;
// without a display the child runs inside xvfb-run.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

#include "race/seats.h"
#include "frame_timing.h"
#include "platform/input.h"
#include "platform/graphics.h"
#include "shell/command_line.h"
#include "race/car.h"
#include "shell/game_main.h"

namespace {

// Frames before this much time after the first frame are measured; then the child ends.
constexpr double kMeasureSeconds = 14;
constexpr const char* kTrack = "Ruze";

void OnFlip() {
  if (!NoteFrame(kMeasureSeconds)) return;
  PrintFrameSummary();
  std::_Exit(0);
}

// kind: "watch", "player" or "two" (a race of two, both driven by the computer).
int RunRaceChild(const std::string& size, const std::string& kind) {
  FrameLog().start = BenchClock::now();
  if (chdir(QX_GAME_DIR) != 0) return 1;
  std::vector<std::string> args = {"--race", kTrack, "--windowed", "--size", size, "--no-vsync", "--seed", "1"};
  args.insert(args.end(), {"--ship", kind == "watch" ? "0" : "1"});
  if (kind == "two") {
    args.insert(args.end(), {"--players", "2"});
    SetSeatHands(1, TSeatHands::Computer);
    SetSeatHands(2, TSeatHands::Computer);
  }
  const CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) return 1;
  SetFlipHook(OnFlip);
  return Main(parsed.options);
}

// The first frame of the replay asks for x4 as a player does: Up held and let go, twice.
void OnReplayFlip() {
  static int frame = 0;
  ++frame;
  if (frame == 2 || frame == 6) EmitInputEvent({kEventKeyDown, 38, 0, 0});
  if (frame == 4 || frame == 8) EmitInputEvent({kEventKeyUp, 38, 0, 0});
  OnFlip();
}

int RunReplayChild(const std::string& size, const std::string& file) {
  FrameLog().start = BenchClock::now();
  if (chdir(QX_GAME_DIR) != 0) return 1;
  const std::vector<std::string> args = {"--replay", file, "--windowed", "--size", size, "--no-vsync"};
  const CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) return 1;
  SetFlipHook(OnReplayFlip);
  return Main(parsed.options);
}

void ReportReplay(const std::string& size) {
  const std::string file = "/tmp/quorvex-bench-replay-" + std::to_string(getpid()) + ".qxr";
  const std::string record = std::string("cd '" QX_GAME_DIR "' && XDG_DATA_HOME=/tmp ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                             "./Quorvex --headless --race " + kTrack + " --driver novice --seed 1 --record '" + file + "' >/dev/null 2>&1";
  TFrameSummary f;
  if (std::system(record.c_str()) != 0 || !ReadFrameSummary(RunChild(size + " replay " + file, nullptr), f)) {
    std::printf("replay x4 %-9s: no figures (the replay did not run)\n", size.c_str());
  } else {
    std::printf("replay x4 %-9s: %5zu frames, median %6.2f ms, 95th percentile %6.2f ms (target: median under 16.7 ms)\n",
                size.c_str(), f.frames, f.median, f.p95);
  }
  std::remove(file.c_str());
}

void Report(const std::string& size, const std::string& kind) {
  TFrameSummary f;
  if (!ReadFrameSummary(RunChild(size + " " + kind, nullptr), f)) {
    std::printf("race view %-9s %-9s: no figures (the race did not run)\n", size.c_str(), kind.c_str());
    return;
  }
  std::printf("race view %-9s %-9s: %5zu frames, median %6.2f ms, 95th percentile %6.2f ms, first frame %5.0f ms\n",
              size.c_str(), kind.c_str(), f.frames, f.median, f.p95, f.first);
}

void ReportTwoPlayers() {
  std::printf("Split screen of a race of two (both ships driven by the computer):\n");
  Report("1280x720", "two");
  std::printf("  (target at 1280x720: median under 16 ms)\n");
  Report("1920x1080", "two");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::string(argv[1]) == "--child" && std::string(argv[3]) == "replay") return RunReplayChild(argv[2], argv[4]);
  if (argc >= 4 && std::string(argv[1]) == "--child") return RunRaceChild(argv[2], argv[3]);
  // --replay: the watched replay alone; --two: the split screen alone.
  if (argc >= 2 && std::string(argv[1]) == "--replay") {
    ReportReplay("800x600");
    return 0;
  }
  if (argc >= 2 && std::string(argv[1]) == "--two") {
    ReportTwoPlayers();
    return 0;
  }
  std::printf("Race view on %s, %g s of racing from the first frame, pacing off\n", kTrack, kMeasureSeconds);
  std::printf("(watch: the computer drives all twelve and the view follows ship 1;\n"
              " player: ship 1 waits on the grid under the player's HUD)\n");
  for (const char* size : {"800x600", "1920x1080"}) {
    Report(size, "watch");
    Report(size, "player");
  }
  ReportReplay("800x600");
  ReportTwoPlayers();
  return 0;
}
