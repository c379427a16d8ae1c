// The soak: many races in one process, looking for crashes and for what piles up.
// Phase one runs races (random seeds, built-in tracks, race kinds and difficulties) and
// then tournaments on the virtual clock, as --headless runs do; phase two plays races in
// the game's window under Xvfb from the start screen through the menus and back, with
// held clicks and keys. Each phase is a child process: one that dies is a crash, with its
// signal. For each phase it prints the resident memory, the held audio channels, the live GL
// textures, the picture frames and the unfinalized database statements after its first and
// its last race (Report tells what counts as a leak).
// --quick runs a short soak (ctest runs it); --seed N repeats a run; --trace prints the counts
// after every race.
// Exit status 1 when a phase crashed or stopped, or something was left behind.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "soak_lines.h"

namespace {

struct TMark {
  size_t residentKb = 0;
  int channels = 0, textures = 0, pictureFrames = 0, statements = 0;
  std::string run;        // what ran before it ("race Ruze type 1 ...")
  bool newTrack = false;  // the first race on its track in this phase
};

struct TPhaseResult {
  std::string name;
  int runs = 0;            // races and tournaments started
  bool done = false;       // the child printed its last line
  int signal = 0;          // the signal that ended the child, 0 when it exited
  int exitStatus = 0;
  double seconds = 0;
  std::map<std::string, TMark> marks;  // "start"
  std::vector<TMark> trace;            // after each race, in order
  std::string errorTail;   // the end of the child's standard error, when it failed
  std::string stuck;       // where the scripted player gave up
  std::string lastRun;
  std::vector<std::string> tracksSeen;
};

std::string SelfPath() {
  char path[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, size_t(n)) : std::string();
}

void ReadLine(const std::string& line, TPhaseResult& result) {
  std::istringstream in(line);
  std::string soak, kind;
  in >> soak >> kind;
  if (soak != "soak") return;
  if (kind == "run") {
    ++result.runs;
    std::getline(in, result.lastRun);
  }
  if (kind == "done") result.done = true;
  if (kind == "stuck") result.stuck = line;
  if (kind == "mark") {
    std::string label;
    TMark mark;
    if (!(in >> label >> mark.residentKb >> mark.channels >> mark.textures >> mark.pictureFrames >> mark.statements)) {
      return;
    }
    if (label == "race") {
      // The track is the second word of the run's line: "race 3 Ruze ..." or "race Ruze ...".
      std::istringstream words(result.lastRun);
      std::string word, track;
      while (words >> word && track.empty()) {
        if (word != "race" && word != "tournament" && !std::isdigit(static_cast<unsigned char>(word[0]))) track = word;
      }
      auto& seen = result.tracksSeen;
      mark.run = result.lastRun;
      mark.newTrack = std::find(seen.begin(), seen.end(), track) == seen.end();
      if (mark.newTrack) seen.push_back(track);
      result.trace.push_back(mark);
    } else {
      result.marks[label] = mark;
    }
  }
}

std::string Tail(const std::string& path, size_t lines) {
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = all.size();
  for (size_t count = 0; at > 0 && count <= lines; --at) {
    if (all[at - 1] == '\n') ++count;
  }
  return all.substr(at);
}

// Runs this program as a child (args after --child) in a fresh save folder whose Settings.ini
// asks for a small window; inside xvfb-run when it needs a window and there is no display.
TPhaseResult RunPhase(const std::string& name, const std::string& args, bool window) {
  TPhaseResult result;
  result.name = name;
  char home[] = "/tmp/quorvex-soak-XXXXXX";
  if (!mkdtemp(home)) return result;
  std::system(("mkdir -p '" + std::string(home) + "/Quorvex/Settings'").c_str());
  std::ofstream(std::string(home) + "/Quorvex/Settings/Settings.ini")
      << "screenw=800\nscreenh=600\nfullscreen=0\nlanguage=en\ndetail=1\ndebug=0\n";
  const std::string errors = std::string(home) + "/stderr.txt";
  const std::string display = window && !std::getenv("DISPLAY") ? "xvfb-run -a -s '-screen 0 1920x1080x24' " : "";
  const std::string command = std::string("XDG_DATA_HOME=") + home +
                              " ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0 SDL_AUDIODRIVER=dummy " + display + "'" +
                              SelfPath() + "' --child " + args + " 2>'" + errors + "'";
  const auto start = std::chrono::steady_clock::now();
  int status = -1;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) ReadLine(line, result);
    status = pclose(pipe);
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A shell (or xvfb-run) between us and the child reports its death by signal as 128 + N.
  if (status != -1 && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  if (status != -1 && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (result.exitStatus > 128) result.signal = result.exitStatus - 128;
  if (!result.done || result.signal) result.errorTail = Tail(errors, 15);
  std::system(("rm -rf '" + std::string(home) + "'").c_str());
  return result;
}

std::string Counts(const TMark& mark) {
  char text[200];
  std::snprintf(text, sizeof text, "%6.1f MB resident, %2d channels, %3d textures, %5d picture frames, %d statements",
                double(mark.residentKb) / 1024.0, mark.channels, mark.textures, mark.pictureFrames, mark.statements);
  return text;
}

double MeanMb(const std::vector<TMark>& trace, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(trace[i].residentKb) / 1024.0;
  return to > from ? sum / double(to - from) : 0;
}

// Prints the phase; answers true when it ran to its end with nothing left behind. After every
// race the channels held and the picture frames alive must read as after the first, and no
// statement may be open. A picture's texture is made when it is first drawn (a weapon first
// fired, a track first raced), so textures may climb, but never above the picture frames.
// Resident memory (after the allocator gives back its free pages) is judged in the full
// soak: its mean over the last quarter of the races against the second quarter's.
bool Report(const TPhaseResult& result, double memoryLimitMb, bool trace) {
  std::printf("\n%s: %d runs in %.0f s\n", result.name.c_str(), result.runs, result.seconds);
  if (result.signal) {
    std::printf("  CRASH: the child died of signal %d (%s)\n", result.signal, strsignal(result.signal));
  } else if (!result.done) {
    std::printf("  FAILED: the child stopped with status %d before its end\n", result.exitStatus);
  } else {
    std::printf("  crashes: 0\n");
  }
  if (!result.stuck.empty()) std::printf("  %s", result.stuck.c_str());
  if (!result.errorTail.empty()) std::printf("  its last error lines:\n%s\n", result.errorTail.c_str());
  const std::vector<TMark>& marks = result.trace;
  for (size_t i = 0; trace && i < marks.size(); ++i) {
    std::printf("  race %-3zu %s %s%s\n", i + 1, Counts(marks[i]).c_str(), marks[i].newTrack ? "* " : "  ",
                marks[i].run.c_str());
  }
  if (!result.done || result.signal || marks.empty()) return false;
  const auto start = result.marks.find("start");
  if (start != result.marks.end()) std::printf("  before the first race %s\n", Counts(start->second).c_str());
  std::printf("  after race 1   %s\n", Counts(marks.front()).c_str());
  std::printf("  after race %-3zu %s\n", marks.size(), Counts(marks.back()).c_str());
  bool clean = true;
  for (size_t i = 0; i < marks.size(); ++i) {
    const TMark& mark = marks[i];
    if (mark.channels != marks.front().channels || mark.statements != 0) {
      std::printf("  LEAK after race %zu: %d channels held (%d after race 1), %d statements open\n", i + 1,
                  mark.channels, marks.front().channels, mark.statements);
      clean = false;
    }
    if (mark.pictureFrames != marks.front().pictureFrames || mark.textures > mark.pictureFrames) {
      std::printf("  LEAK after race %zu: %d textures for %d picture frames (%d after race 1)\n", i + 1,
                  mark.textures, mark.pictureFrames, marks.front().pictureFrames);
      clean = false;
    }
  }
  const size_t n = marks.size();
  const double early = MeanMb(marks, n / 4, n / 2), late = MeanMb(marks, 3 * n / 4, n);
  const bool judged = memoryLimitMb > 0 && n >= 8;
  if (judged && late - early > memoryLimitMb) {
    std::printf("  LEAK: memory grew by %.1f MB from the second quarter of the races to the last (more than "
                "%.0f MB)\n", late - early, memoryLimitMb);
    clean = false;
  }
  std::printf("  first to last race: memory %+.1f MB, channels %+d, textures %+d (%zu tracks raced), picture frames "
              "%+d, statements %d; memory from the second quarter to the last %+.1f MB%s: %s\n",
              (double(marks.back().residentKb) - double(marks.front().residentKb)) / 1024.0,
              marks.back().channels - marks.front().channels, marks.back().textures - marks.front().textures,
              result.tracksSeen.size(), marks.back().pictureFrames - marks.front().pictureFrames,
              marks.back().statements, late - early, judged ? "" : " (not judged)", clean ? "nothing leaked" : "LEAK");
  return clean;
}

struct TSoakSize {
  int races, tournaments, windowRaces;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--child") {
    if (chdir(QX_GAME_DIR) != 0) return 1;
    const std::string phase = argc >= 3 ? argv[2] : "";
    if (phase == "headless" && argc >= 6) return RunHeadlessSoak(std::atoi(argv[3]), std::atoi(argv[4]), std::strtoull(argv[5], nullptr, 10));
    if (phase == "window" && argc >= 5) return RunWindowedSoak(std::atoi(argv[3]), std::strtoull(argv[4], nullptr, 10));
    return 2;
  }
  bool quick = false, trace = false;
  unsigned long long seed = std::random_device()();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quick") quick = true;
    if (arg == "--trace") trace = true;
    if (arg == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
  }
  const TSoakSize size = quick ? TSoakSize{20, 2, 5} : TSoakSize{200, 10, 50};
  // Memory is judged in the full soak only: a short one is mostly warming up. In the window
  // the resident memory moves by up to 5 MB from one race to the next (the software renderer,
  // the music piece), and each texture made on a first drawing adds up to a megabyte.
  const double memoryLimitMb = quick ? 0 : 6;
  std::printf("Soak (seed %llu): %d headless races and %d tournaments in one process, then %d races in a window\n",
              seed, size.races, size.tournaments, size.windowRaces);
  std::fflush(stdout);
  const std::string headlessArgs = "headless " + std::to_string(size.races) + " " +
                                   std::to_string(size.tournaments) + " " + std::to_string(seed);
  const bool headlessClean = Report(RunPhase("headless races and tournaments", headlessArgs, false), memoryLimitMb, trace);
  std::fflush(stdout);
  const std::string windowArgs = "window " + std::to_string(size.windowRaces) + " " + std::to_string(seed);
  const bool windowClean = Report(RunPhase("races in a window, through the menus", windowArgs, true), memoryLimitMb, trace);
  std::printf("\nsoak %s\n", headlessClean && windowClean ? "clean" : "FAILED");
  return headlessClean && windowClean ? 0 : 1;
}
