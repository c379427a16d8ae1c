// Balance figures: the scripted players (standing start, novice, steady, clumsy) race every
// built-in track on several seeds, at each difficulty and in each race type, each race a
// `Quorvex --race TRACK --headless --driver KIND` of its own, so any figure can be replayed
// from the command line. Prints per driver, difficulty and race type: how often the player
// ends without being destroyed, its places, how long the race takes, the computer ships
// destroyed (by weapons, and by walls, ground and collisions alone), kills and shots, and the
// worst track for each.
//
// --brief prints one line a group: the share of races the player ends whole, the share it
// finishes whole, its median place, wins, podiums (share and count), computer ships lost per
// race (and of those not to weapons), the race time's median, 90th percentile and longest in
// minutes, the most damage at the player's start, and the races in which it was wrecked before
// completing its first lap (eliminations aside).
//
// A driver named with "+assist" (say "clumsy+assist") races with the steering assist on; every
// other races without it. Seeds are FIRST .. FIRST + N - 1 (--first-seed, 1 unless given).
//
//   bench_balance [--brief] [--seeds N] [--first-seed FIRST] [--drivers a,b] [--types a,b]
//                 [--difficulties a,b] [--tracks a,b] [--jobs N]
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

const std::vector<std::string> kTracks = {"Babstar", "Dreksu", "Kefla",   "Lazcon", "Mexxin",   "Plazmina", "Qatt",
                                          "Ruze",    "Sattiros", "Test_Track", "Traztan", "Vozeru", "Zekkeron"};

struct RaceRun {
  std::string driver, type, difficulty, track;
  int seed = 0;
  // Filled from the program's answer.
  bool ok = false;
  bool calledOff = false;
  int raceMs = 0;
  int place = 0;
  bool playerDestroyed = false;
  // The player's row has a finish time.
  bool playerFinished = false;
  // Out by the race's own rule (an eliminator's last place, survival's sudden death).
  bool playerEliminated = false;
  int playerDestroyedLap = 0;
  float firstDamage = 0;
  // The table's rows, and those whose time reads "Eliminated": a race that ends with every
  // row out had no survivor; first place out is a winner nobody saw finish.
  int rows = 0, rowsOut = 0;
  bool firstOut = false;
  // The first and the last finish time of the table (ms; 0 without one): a ship far behind
  // the rest drove laps that did not count.
  int firstFinishMs = 0, lastFinishMs = 0;
  int computerDestroyed = 0;
  int computerDestroyedByWeapons = 0;
  int kills = 0;
  int shots = 0;
  // Computer ships destroyed by walls, ships and the ground.
  std::array<int, 3> lostTo{};
  // The player's damage from walls, ships, the ground and weapons.
  std::array<float, 4> taken{};
};

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

int ParseTime(const std::string& text) {
  int m = 0, s = 0, ms = 0;
  if (std::sscanf(text.c_str(), "%d:%d:%d", &m, &s, &ms) != 3) return 0;
  return (m * 60 + s) * 1000 + ms;
}

// Eliminations and survival's sudden death are the race's own rules, not a ship lost.
bool IsElimination(const std::string& cause) { return cause == "elimination" || cause == "sudden death"; }
bool IsWeapon(const std::string& cause) {
  return cause != "wall" && cause != "ship" && cause != "terrain" && !IsElimination(cause);
}

void ParseAnswer(const std::string& answer, RaceRun& run) {
  static const std::regex row(R"(^(\d+)\s+(.{12}) (\S+)\s+\S+\s+\d+\s+\d+\s+(\d+)\s+(\d+)(  <- player)?$)");
  static const std::regex destroyed(
      R"(^Destroyed: (.*) by (.+) in lap (\d+) at [0-9:]+, ([0-9.]+) of its damage from weapons$)");
  static const std::regex player(
      R"(^Player: (.*) \(\w+\), place (\d+), damage ([0-9.]+) when it first drove, (.*); damage taken from walls )"
      R"(([0-9.]+), ships ([0-9.]+), ground ([0-9.]+), weapons ([0-9.]+)$)");
  std::string playerName;
  struct Loss {
    std::string name, cause;
    float fromWeapons = 0;
  };
  std::vector<Loss> losses;
  std::stringstream in(answer);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, row)) {
      const bool out = m[3] == "Eliminated";
      ++run.rows;
      run.rowsOut += out;
      if (m[1] == "1") run.firstOut = out;
      if (m[6].matched) run.playerFinished = ParseTime(m[3]) > 0;
      if (const int finish = ParseTime(m[3]); finish > 0) {
        if (run.firstFinishMs == 0 || finish < run.firstFinishMs) run.firstFinishMs = finish;
        run.lastFinishMs = std::max(run.lastFinishMs, finish);
      }
      run.kills += std::stoi(m[4]);
      run.shots += std::stoi(m[5]);
    } else if (std::regex_match(line, m, destroyed)) {
      losses.push_back({m[1], m[2], std::stof(m[4])});
    } else if (std::regex_match(line, m, player)) {
      playerName = m[1];
      run.place = std::stoi(m[2]);
      run.firstDamage = std::stof(m[3]);
      const std::string end = m[4];
      run.playerDestroyed = end.rfind("destroyed in lap ", 0) == 0;
      if (run.playerDestroyed) run.playerDestroyedLap = std::atoi(end.c_str() + 17);
      for (size_t i = 0; i < run.taken.size(); ++i) run.taken[i] = std::stof(m[5 + i]);
      run.ok = true;
    } else if (line.rfind("Race time: ", 0) == 0) {
      run.raceMs = ParseTime(line.substr(11));
      run.calledOff = line.find("called off") != std::string::npos;
    }
  }
  for (const Loss& loss : losses) {
    const std::string& cause = loss.cause;
    if (loss.name == playerName) run.playerEliminated = IsElimination(cause);
    if (loss.name == playerName || IsElimination(cause)) continue;
    ++run.computerDestroyed;
    // A ship that took no weapon damage at all was lost to walls, ground and collisions alone.
    if (IsWeapon(cause) || loss.fromWeapons > 0) ++run.computerDestroyedByWeapons;
    if (cause == "wall") ++run.lostTo[0];
    if (cause == "ship") ++run.lostTo[1];
    if (cause == "terrain") ++run.lostTo[2];
  }
}

// "clumsy+assist": the clumsy driver with the assist on.
constexpr const char* kAssistSuffix = "+assist";

std::string DriverOptions(const std::string& driver) {
  const size_t mark = driver.find(kAssistSuffix);
  if (mark == std::string::npos) return driver + " --assist off";
  return driver.substr(0, mark) + " --assist on";
}

std::string Command(const RaceRun& run, const std::string& save) {
  std::string command = "cd '" QX_GAME_DIR "' && XDG_DATA_HOME='" + save +
                        "' ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ./Quorvex --race " + run.track +
                        " --headless --seed " + std::to_string(run.seed) + " --driver " + DriverOptions(run.driver) +
                        " --difficulty " + run.difficulty + " --type " + run.type + " --laps 3 2>/dev/null";
  return command;
}

void Race(RaceRun& run, const std::string& save) {
  FILE* pipe = popen(Command(run, save).c_str(), "r");
  if (!pipe) return;
  std::string answer;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) answer.append(buffer, n);
  pclose(pipe);
  ParseAnswer(answer, run);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// One figure per track, and which track is worst for it.
template <typename Figure>
std::string Worst(const std::vector<const RaceRun*>& runs, Figure figure, bool highIsBad) {
  std::map<std::string, std::vector<double>> byTrack;
  for (const RaceRun* run : runs) byTrack[run->track].push_back(figure(*run));
  std::string worst;
  double worstValue = 0;
  for (const auto& [track, values] : byTrack) {
    double mean = 0;
    for (double v : values) mean += v;
    mean /= static_cast<double>(values.size());
    if (worst.empty() || (highIsBad ? mean > worstValue : mean < worstValue)) {
      worst = track;
      worstValue = mean;
    }
  }
  char text[96];
  std::snprintf(text, sizeof text, "%s %.2f", worst.c_str(), worstValue);
  return text;
}

// One line a group, for comparing settings side by side.
void Brief(const std::string& driver, const std::string& difficulty, const std::string& type,
           const std::vector<const RaceRun*>& runs) {
  if (runs.empty()) return;
  const double n = static_cast<double>(runs.size());
  double whole = 0, finished = 0, wins = 0, podiums = 0, destroyed = 0, byOthers = 0, damage = 0, early = 0;
  std::vector<double> places, minutes;
  for (const RaceRun* run : runs) {
    whole += !run->playerDestroyed;
    finished += !run->playerDestroyed && run->playerFinished;
    wins += run->place == 1;
    podiums += run->place >= 1 && run->place <= 3;
    destroyed += run->computerDestroyed;
    byOthers += run->computerDestroyed - run->computerDestroyedByWeapons;
    damage = std::max(damage, static_cast<double>(run->firstDamage));
    early += run->playerDestroyed && !run->playerEliminated && run->playerDestroyedLap <= 1;
    places.push_back(run->place);
    minutes.push_back(run->raceMs / 60000.0);
  }
  std::printf("%-13s %-6s %-10s races %3.0f  whole %5.1f%%  finished whole %5.1f%%  place %4.1f  wins %5.1f%%  "
              "podium %5.1f%% (%.0f)  lost %.2f (%.2f)  time %.1f/%.1f/%.1f  start %.1f  early %.0f\n",
              driver.c_str(), difficulty.c_str(), type.c_str(), n, 100 * whole / n, 100 * finished / n, Median(places),
              100 * wins / n, 100 * podiums / n, podiums, destroyed / n, byOthers / n, Median(minutes),
              Percentile(minutes, 0.9),
              *std::max_element(minutes.begin(), minutes.end()), damage, early);
}

void Report(const std::string& driver, const std::string& difficulty, const std::string& type,
            const std::vector<const RaceRun*>& runs) {
  if (runs.empty()) return;
  const double n = static_cast<double>(runs.size());
  int survived = 0, wins = 0, podiums = 0, calledOff = 0, failed = 0, earlyLoss = 0, noSurvivor = 0, firstOut = 0;
  double destroyed = 0, byWeapons = 0, kills = 0, shots = 0, worstFirstDamage = 0;
  std::array<double, 4> taken{};
  std::array<double, 3> lostTo{};
  std::vector<double> places, minutes, behind;
  for (const RaceRun* run : runs) {
    if (!run->ok) ++failed;
    if (run->firstFinishMs > 0) behind.push_back((run->lastFinishMs - run->firstFinishMs) / 1000.0);
    survived += run->playerDestroyed ? 0 : 1;
    wins += run->place == 1;
    podiums += run->place >= 1 && run->place <= 3;
    calledOff += run->calledOff;
    noSurvivor += run->rows > 0 && run->rowsOut == run->rows;
    firstOut += run->firstOut;
    earlyLoss += run->playerDestroyed && !run->playerEliminated && run->playerDestroyedLap <= 1;
    destroyed += run->computerDestroyed;
    byWeapons += run->computerDestroyedByWeapons;
    kills += run->kills;
    shots += run->shots;
    worstFirstDamage = std::max(worstFirstDamage, static_cast<double>(run->firstDamage));
    for (size_t i = 0; i < taken.size(); ++i) taken[i] += run->taken[i];
    for (size_t i = 0; i < lostTo.size(); ++i) lostTo[i] += run->lostTo[i];
    places.push_back(run->place);
    minutes.push_back(run->raceMs / 60000.0);
  }
  std::printf("%-8s %-6s %-10s races %3.0f", driver.c_str(), difficulty.c_str(), type.c_str(), n);
  if (failed) std::printf("  (%d gave no answer)", failed);
  std::printf("\n");
  int finishedWhole = 0;
  for (const RaceRun* run : runs) finishedWhole += !run->playerDestroyed && run->playerFinished;
  std::printf("  player finished undestroyed %5.1f %%\n", 100.0 * finishedWhole / n);
  std::printf("  player not destroyed %5.1f %%   worst %s\n", 100.0 * survived / n,
              Worst(runs, [](const RaceRun& r) { return r.playerDestroyed ? 0.0 : 1.0; }, false).c_str());
  std::printf("  median place %4.1f   wins %5.1f %%   podiums %5.1f %% (%d)   worst median place %s\n",
              Median(places), 100.0 * wins / n, 100.0 * podiums / n, podiums,
              Worst(runs, [](const RaceRun& r) { return static_cast<double>(r.place); }, true).c_str());
  std::printf("  race time: median %.1f min, 90 %% within %.1f min, longest %.1f min, called off %d   worst %s\n",
              Median(minutes), Percentile(minutes, 0.9), *std::max_element(minutes.begin(), minutes.end()),
              calledOff, Worst(runs, [](const RaceRun& r) { return r.raceMs / 60000.0; }, true).c_str());
  std::printf("  computer ships destroyed per race (eliminations aside) %.2f (by weapons %.2f, by walls, ground and collisions alone %.2f)"
              "   worst %s\n",
              destroyed / n, byWeapons / n, (destroyed - byWeapons) / n,
              Worst(runs, [](const RaceRun& r) { return static_cast<double>(r.computerDestroyed); }, true).c_str());
  std::printf("    last blow from walls %.2f, ships %.2f, ground %.2f\n", lostTo[0] / n, lostTo[1] / n, lostTo[2] / n);
  std::printf("  kills per race %.2f   shots per race %.1f   worst (fewest shots) %s\n", kills / n, shots / n,
              Worst(runs, [](const RaceRun& r) { return static_cast<double>(r.shots); }, false).c_str());
  std::printf("  player's damage when it first drove: at most %.1f   wrecked in its first lap: %d\n",
              worstFirstDamage, earlyLoss);
  std::printf("  player's damage per race from walls %.1f, ships %.1f, ground %.1f, weapons %.1f\n", taken[0] / n,
              taken[1] / n, taken[2] / n, taken[3] / n);
  std::printf("  races with no ship left %d   first place listed as eliminated %d\n", noSurvivor, firstOut);
  if (!behind.empty()) {
    std::printf("  last finisher behind the winner: median %.0f s, longest %.0f s\n", Median(behind),
                *std::max_element(behind.begin(), behind.end()));
  }
}

struct Options {
  int seeds = 3;
  int firstSeed = 1;
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::string> drivers = {"standing", "novice", "steady"};
  std::vector<std::string> types = {"normal", "eliminator", "survival"};
  std::vector<std::string> difficulties = {"easy", "normal", "hard"};
  std::vector<std::string> tracks = kTracks;
  bool brief = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  int i = 1;
  if (argc > 1 && std::string(argv[1]) == "--brief") {
    options.brief = true;
    i = 2;
  }
  for (; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--seeds") options.seeds = std::max(1, std::atoi(value.c_str()));
    else if (name == "--first-seed") options.firstSeed = std::atoi(value.c_str());
    else if (name == "--jobs") options.jobs = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
    else if (name == "--drivers") options.drivers = Split(value);
    else if (name == "--types") options.types = Split(value);
    else if (name == "--difficulties") options.difficulties = Split(value);
    else if (name == "--tracks") options.tracks = Split(value);
    else return false;
  }
  return i == argc;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: bench_balance [--brief] [--seeds N] [--first-seed FIRST] [--drivers a,b] [--types a,b] [--difficulties a,b] "
                         "[--tracks a,b] [--jobs N]\n");
    return 2;
  }
  std::vector<RaceRun> runs;
  for (const auto& driver : options.drivers)
    for (const auto& difficulty : options.difficulties)
      for (const auto& type : options.types)
        for (const auto& track : options.tracks)
          for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
            runs.push_back({driver, type, difficulty, track, seed});
          }

  const std::string save = "/tmp/quorvex-bench-balance-" + std::to_string(getpid());
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < options.jobs; ++j) {
    workers.emplace_back([&, j] {
      // Each worker its own save folder: the races write lap records.
      const std::string folder = save + "-" + std::to_string(j);
      for (size_t i; (i = next++) < runs.size();) Race(runs[i], folder);
    });
  }
  for (auto& worker : workers) worker.join();

  std::printf("balance: %zu races (%zu tracks, seeds %d to %d; normal races of 3 laps), %u at a time\n",
              runs.size(), options.tracks.size(), options.firstSeed, options.firstSeed + options.seeds - 1, options.jobs);
  for (const auto& driver : options.drivers)
    for (const auto& difficulty : options.difficulties)
      for (const auto& type : options.types) {
        std::vector<const RaceRun*> group;
        for (const RaceRun& run : runs) {
          if (run.driver == driver && run.difficulty == difficulty && run.type == type) group.push_back(&run);
        }
        (options.brief ? Brief : Report)(driver, difficulty, type, group);
      }
  const std::string cleanup = "rm -rf '" + save + "'-*";
  return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
