// Replays against their races: every built-in track, three seeds, every race type, a novice
// at the player's controls. Each race is run with --record and its replay with --replay
// --headless, both runs of the program itself; the two results tables must be the same byte
// for byte. Prints the races that matched, the largest replay and the five-lap replay size.
//   bench_replay [--seeds N] [--tracks a,b] [--jobs N]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::vector<std::string> kTracks = {"Babstar", "Dreksu", "Kefla",   "Lazcon",     "Mexxin",  "Plazmina", "Qatt",
                                          "Ruze",    "Sattiros", "Test_Track", "Traztan", "Vozeru",  "Zekkeron"};
const std::vector<std::string> kTypes = {"normal", "eliminator", "survival"};

// One race and its replay: bytes is -1 when the record file is missing, and both tables are kept
// so a difference can be printed in full.
struct ReplayRun {
  std::string track, type;
  int seed = 0;
  int laps = 3;
  bool same = false;
  long bytes = 0;
  std::string race, replay;
};

// Collects everything the command writes to standard output until fread returns 0; the command's
// exit status is not looked at, and a failed popen gives an empty string.
std::string Run(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::string();
  std::string answer;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) answer.append(buffer, n);
  pclose(pipe);
  return answer;
}

// The table: from its heading to the twelfth ship's line.
std::string Table(const std::string& output) {
  const size_t start = output.find("Place ");
  if (start == std::string::npos) return std::string();
  size_t end = start;
  // Thirteen newlines after the heading's start: the first ends the heading, the next twelve end
  // the ship lines, and the substring stops before the thirteenth newline.
  for (int line = 0; line < 13 && end != std::string::npos; ++line) end = output.find('\n', end + 1);
  return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The worker's folder serves as both the data folder and the place of the record file, so parallel
// runs never share either.
void RaceAndReplay(ReplayRun& run, const std::string& save) {
  const std::string file = save + "/race.qxr";
  const std::string game = "cd '" QX_GAME_DIR "' && XDG_DATA_HOME='" + save + "' ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ./Quorvex --headless ";
  run.race = Table(Run(game + "--race " + run.track + " --type " + run.type + " --laps " + std::to_string(run.laps) +
                       " --driver novice --seed " + std::to_string(run.seed) + " --record '" + file + "' 2>/dev/null"));
  run.replay = Table(Run(game + "--replay '" + file + "' 2>/dev/null"));
  run.same = !run.race.empty() && run.race == run.replay;
  struct stat info {};
  run.bytes = stat(file.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
  // Removed so that a later run in the same folder cannot replay this race's file if its own
  // recording fails.
  std::remove(file.c_str());
}

// Splits on every comma: "a,b" gives a and b, and "a,,b" gives an empty name between them.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 3;
  // hardware_concurrency may report 0, so at least one worker is kept.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::string> tracks = kTracks;
  // Read in name-value pairs; unknown names and a lone last argument are ignored, and seeds and
  // jobs are held to at least 1.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--seeds") seeds = std::max(1, std::atoi(value.c_str()));
    if (name == "--jobs") jobs = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
    if (name == "--tracks") tracks = Split(value);
  }
  std::vector<ReplayRun> runs;
  // With the defaults that is 13 tracks x 3 types x 3 seeds = 117 three-lap runs, plus 13 five-lap
  // ones: 130 in all.
  for (const auto& track : tracks)
    for (const auto& type : kTypes)
      for (int seed = 1; seed <= seeds; ++seed) runs.push_back(ReplayRun{track, type, seed, 3, false, 0, {}, {}});
  // And five-lap races, for the size of a long replay.
  for (const auto& track : tracks) runs.push_back(ReplayRun{track, "normal", 1, 5, false, 0, {}, {}});

  const std::string save = "/tmp/quorvex-bench-replay-" + std::to_string(getpid());
  // Each worker takes the next index atomically, so every run is done by exactly one thread and
  // each ReplayRun is written by that thread alone.
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) {
    workers.emplace_back([&, j] {
      const std::string folder = save + "-" + std::to_string(j);
      Run("mkdir -p '" + folder + "'");
      for (size_t i; (i = next++) < runs.size();) RaceAndReplay(runs[i], folder);
    });
  }
  // All workers are joined before the results are read.
  for (auto& worker : workers) worker.join();

  size_t same = 0;
  long largest = 0, largestFiveLaps = 0;
  for (const ReplayRun& run : runs) {
    same += run.same ? 1 : 0;
    largest = std::max(largest, run.bytes);
    if (run.laps == 5) largestFiveLaps = std::max(largestFiveLaps, run.bytes);
    if (!run.same) {
      std::printf("DIFFERENT: %s %s seed %d (%d laps)\n--- race\n%s\n--- replay\n%s\n", run.track.c_str(), run.type.c_str(),
                  run.seed, run.laps, run.race.c_str(), run.replay.c_str());
    }
  }
  std::printf("replays: %zu races (%zu tracks x %zu types x %d seeds, and a five-lap race a track), a novice at the controls, %u at a time\n",
              runs.size(), tracks.size(), kTypes.size(), seeds, jobs);
  std::printf("  the replay's table the same as the race's, byte for byte: %zu of %zu\n", same, runs.size());
  std::printf("  largest replay: %ld bytes; largest five-lap replay: %ld bytes (target under 32768)\n", largest, largestFiveLaps);
  // The glob stands outside the quotes so the shell expands it to every worker's folder.
  Run("rm -rf '" + save + "'-*");
  return same == runs.size() ? 0 : 1;
}
