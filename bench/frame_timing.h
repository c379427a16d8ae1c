// What the window benchmarks share: a frame log filled from the flip hook (each frame
// finished on the GPU first, so its time includes its drawing), the summary line a child
// process prints, and running this program again as that child, inside xvfb-run when there
// is no display, with a save folder of its own.
#pragma once

#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

struct TFrameLog {
  BenchClock::time_point start = BenchClock::now();
  std::vector<double> frameMs;
  BenchClock::time_point first, last;
  bool seen = false;
};

inline TFrameLog& FrameLog() {
  static TFrameLog log;
  return log;
}

inline double Ms(BenchClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
  return values[index];
}

// Notes one finished frame; true once measureSeconds have passed since the first.
inline bool NoteFrame(double measureSeconds) {
  glFinish();
  TFrameLog& log = FrameLog();
  const BenchClock::time_point now = BenchClock::now();
  if (!log.seen) {
    log.seen = true;
    log.first = now;
  } else {
    log.frameMs.push_back(Ms(now - log.last));
  }
  log.last = now;
  return Ms(now - log.first) > measureSeconds * 1000;
}

inline void PrintFrameSummary() {
  const TFrameLog& log = FrameLog();
  std::printf("frames %zu median %.2f p95 %.2f first %.0f\n", log.frameMs.size(), Percentile(log.frameMs, 0.5),
              Percentile(log.frameMs, 0.95), Ms(log.first - log.start));
  std::fflush(stdout);
}

inline std::string SelfPath() {
  char path[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, size_t(n)) : std::string();
}

// Runs this program with childArgs in a fresh save folder (prepared by prepare, given its
// path) and answers the child's summary line; empty when it printed none.
inline std::string RunChild(const std::string& childArgs, const std::function<void(const std::string&)>& prepare) {
  char home[] = "/tmp/quorvex-bench-XXXXXX";
  if (!mkdtemp(home)) return "";
  if (prepare) prepare(home);
  const std::string display = std::getenv("DISPLAY") ? "" : "xvfb-run -a -s '-screen 0 1920x1080x24' ";
  const std::string command = std::string("XDG_DATA_HOME=") + home +
                              " ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0 SDL_AUDIODRIVER=dummy " + display + "'" +
                              SelfPath() + "' --child " + childArgs + " 2>/dev/null";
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

struct TFrameSummary {
  size_t frames = 0;
  double median = 0, p95 = 0, first = 0;
};

// Reads a summary line; false when there is none.
inline bool ReadFrameSummary(const std::string& line, TFrameSummary& out) {
  return !line.empty() && std::sscanf(line.c_str(), "frames %zu median %lf p95 %lf first %lf", &out.frames,
                                      &out.median, &out.p95, &out.first) == 4;
}
