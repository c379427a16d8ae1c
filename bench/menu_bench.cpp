// Runs the game's start screen (stars, fireworks, the credits, software OpenGL under Xvfb,
// pacing off) at 800 x 600 and at 1920 x 1080 and prints the median and 95th-percentile
// menu frame time and the time from program start to the first start-screen frame.
// Each size runs in a child process of its own, from the folder that holds the game's data,
// with a save folder whose Settings.ini asks for a window of that size.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "frame_timing.h"
#include "frontend/gui/gui.h"
#include "platform/graphics.h"
#include "platform/input_events.h"
#include "shell/command_line.h"
#include "shell/game_main.h"

namespace {

constexpr double kMeasureSeconds = 12;

// Frames count from the first one that shows the start screen.
void OnFlip() {
  if (!FrameLog().seen && kui_CurrentScreenName() != "screen_start") return;
  if (!NoteFrame(kMeasureSeconds)) return;
  PrintFrameSummary();
  // The close button ends the game the way a player would.
  EmitInputEvent({kEventAppTerminate, 0, 0, 0});
}

int RunMenuChild() {
  FrameLog().start = BenchClock::now();
  if (chdir(QX_GAME_DIR) != 0) return 1;
  const CommandLineResult parsed = ParseCommandLine({"--no-vsync", "--no-settings-window", "--seed", "1"});
  if (!parsed.error.empty()) return 1;
  SetFlipHook(OnFlip);
  return Main(parsed.options);
}

void Report(int width, int height) {
  const auto settings = [width, height](const std::string& home) {
    std::system(("mkdir -p '" + home + "/Quorvex/Settings'").c_str());
    std::ofstream(home + "/Quorvex/Settings/Settings.ini")
        << "screenw=" << width << "\nscreenh=" << height << "\nfullscreen=0\nlanguage=en\ndetail=1\ndebug=0\n";
  };
  TFrameSummary f;
  if (!ReadFrameSummary(RunChild("", settings), f)) {
    std::printf("start screen %4dx%-4d: no figures (the game did not run)\n", width, height);
    return;
  }
  std::printf("start screen %4dx%-4d: %5zu frames, median %6.2f ms, 95th percentile %6.2f ms, first frame %5.0f ms\n",
              width, height, f.frames, f.median, f.p95, f.first);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--child") return RunMenuChild();
  std::printf("Start screen with fireworks, %g s from its first frame, pacing off\n", kMeasureSeconds);
  Report(800, 600);
  Report(1920, 1080);
  return 0;
}
