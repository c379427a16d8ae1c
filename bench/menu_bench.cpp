// Runs the game's start screen (stars, fireworks, the credits, software OpenGL under Xvfb,
// pacing off) at 800 x 600 and at 1920 x 1080 and prints the median and 95th-percentile
// menu frame time and the time from program start to the first start-screen frame.
// Each size runs in a child process of its own, from the folder that holds the game's data,
// with a save folder whose Settings.ini asks for a window of that size.
#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/gui/gui.h"
#include "platform/graphics.h"
#include "platform/input_events.h"
#include "shell/command_line.h"
#include "shell/game_main.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMeasureSeconds = 12;

struct TFrameLog {
  Clock::time_point start;
  std::vector<double> frameMs;
  Clock::time_point first, last;
  bool seen = false;
};

TFrameLog& FrameLog() {
  static TFrameLog log;
  return log;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
  return values[index];
}

// Every flip: the frame is finished on the GPU first, so the time includes its drawing.
// Frames count from the first one that shows the start screen.
void OnFlip() {
  TFrameLog& log = FrameLog();
  if (!log.seen && kui_CurrentScreenName() != "screen_start") return;
  glFinish();
  const Clock::time_point now = Clock::now();
  if (!log.seen) {
    log.seen = true;
    log.first = now;
  } else {
    log.frameMs.push_back(Ms(now - log.last));
  }
  log.last = now;
  if (Ms(now - log.first) > kMeasureSeconds * 1000) {
    std::printf("frames %zu median %.2f p95 %.2f first %.0f\n", log.frameMs.size(), Percentile(log.frameMs, 0.5),
                Percentile(log.frameMs, 0.95), Ms(log.first - log.start));
    std::fflush(stdout);
    // The close button ends the game the way a player would.
    EmitInputEvent({kEventAppTerminate, 0, 0, 0});
  }
}

int RunChild() {
  FrameLog().start = Clock::now();
  if (chdir(QX_GAME_DIR) != 0) return 1;
  const CommandLineResult parsed = ParseCommandLine({"--no-vsync", "--no-settings-window", "--seed", "1"});
  if (!parsed.error.empty()) return 1;
  SetFlipHook(OnFlip);
  return Main(parsed.options);
}

std::string SelfPath() {
  char path[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, size_t(n)) : std::string();
}

std::string RunSize(int width, int height) {
  char home[] = "/tmp/quorvex-bench-XXXXXX";
  if (!mkdtemp(home)) return "";
  std::system((std::string("mkdir -p '") + home + "/Quorvex/Settings'").c_str());
  std::ofstream(std::string(home) + "/Quorvex/Settings/Settings.ini")
      << "screenw=" << width << "\nscreenh=" << height << "\nfullscreen=0\nlanguage=en\ndetail=1\ndebug=0\n";
  const std::string display = std::getenv("DISPLAY") ? "" : "xvfb-run -a -s '-screen 0 1920x1080x24' ";
  const std::string command = std::string("XDG_DATA_HOME=") + home +
                              " ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0 SDL_AUDIODRIVER=dummy " + display + "'" +
                              SelfPath() + "' --child 2>/dev/null";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
      if (std::string(line).rfind("frames ", 0) == 0) output = line;
    }
    pclose(pipe);
  }
  std::system((std::string("rm -rf '") + home + "'").c_str());
  return output;
}

void Report(int width, int height) {
  const std::string line = RunSize(width, height);
  size_t frames = 0;
  double median = 0, p95 = 0, first = 0;
  if (line.empty() || std::sscanf(line.c_str(), "frames %zu median %lf p95 %lf first %lf", &frames, &median, &p95,
                                  &first) != 4) {
    std::printf("start screen %4dx%-4d: no figures (the game did not run)\n", width, height);
    return;
  }
  std::printf("start screen %4dx%-4d: %5zu frames, median %6.2f ms, 95th percentile %6.2f ms, first frame %5.0f ms\n",
              width, height, frames, median, p95, first);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--child") return RunChild();
  std::printf("Start screen with fireworks, %g s from its first frame, pacing off\n", kMeasureSeconds);
  Report(800, 600);
  Report(1920, 1080);
  return 0;
}
