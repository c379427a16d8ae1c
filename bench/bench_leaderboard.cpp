// The reference leaderboard service under load, on each back end (SQLite, PostgreSQL, MariaDB):
// 2,000 uploads from 20 parallel clients on loopback, each with the replay of a race recorded
// by the built game (one in ten claiming a lap a second faster than the race's, a forgery),
// the very first ones to a freshly migrated database, then every table read back. The service
// verifies each upload by running the game's --verify-replay. Prints the CPU time of one
// verification of a 3-lap race of 12 ships (goal: under 0.5 s), then per back end uploads per
// second and how many genuine uploads were lost or wrongly ranked and forged ones accepted
// (all three must be 0); exits 1 when any is not. "Busy" answers are tried again.
// PostgreSQL and MariaDB are started for the run by server/tests/database-servers.sh.
//   bench_leaderboard [--uploads-per-client N]
#include <curl/curl.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "progress/leaderboard_client.h"
#include "race/replay_codec.h"
#include "support/leaderboard_service.h"
#include "support/temp_folder.h"

namespace {

constexpr int kClients = 20;
int UploadsPerClient = 100;
constexpr int kDrivers = 40;
constexpr int kForgedOneIn = 10;
const std::vector<std::string> kTracks = {"Ruze", "Test_Track", "Vozeru", "Kefla", "Babstar"};

using TKey = std::pair<std::string, std::string>;  // track, driver

// A race recorded by the built game: its replay's bytes, track and player 1's best lap.
struct TRecordedRace {
  std::string track;
  std::string bytes;
  int best = 0;
};

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int RunGame(const std::string& args, const TempFolder& home) {
  const std::string command = "cd '" + std::string(QX_GAME_DIR) + "' && XDG_DATA_HOME='" + home.path() +
                              "' ./Quorvex " + args + " > /dev/null 2>&1";
  return std::system(command.c_str());
}

// Two 3-lap races of a steady player on each track.
std::vector<TRecordedRace> RecordRaces(const TempFolder& home) {
  std::vector<TRecordedRace> races;
  for (const std::string& track : kTracks) {
    for (int seed = 1; seed <= 2; ++seed) {
      const std::string file = home.path() + track + std::to_string(seed) + ".qxr";
      if (RunGame("--headless --race " + track + " --laps 3 --driver steady --seed " + std::to_string(seed) +
                      " --record " + file, home) != 0) {
        continue;
      }
      TRecordedRace race{track, FileBytes(file), 0};
      const TReplayRead read = DecodeReplay(race.bytes);
      if (read.ok && read.replay.playerBestLap > 0) {
        race.best = read.replay.playerBestLap;
        races.push_back(std::move(race));
      }
    }
  }
  return races;
}

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The CPU time of one verification of a race of 12 ships over 3 laps, the best of five.
double VerificationCpu(const TempFolder& home) {
  const std::string file = home.path() + "timed.qxr";
  if (RunGame("--headless --race Ruze --laps 3 --driver steady --seed 9 --record " + file, home) != 0) return -1;
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const double before = ChildrenCpuSeconds();
    if (RunGame("--verify-replay " + file, home) != 0) return -1;
    best = std::min(best, ChildrenCpuSeconds() - before);
  }
  return best;
}

struct TExpected {
  std::mutex lock;
  std::map<TKey, int> best;
  std::atomic<int> refused{0};
  std::atomic<int> forgedAccepted{0};
  std::atomic<int> busy{0};

  void Sent(const std::string& track, const std::string& driver, int laptime) {
    const std::lock_guard<std::mutex> guard(lock);
    auto [it, added] = best.emplace(TKey{track, driver}, laptime);
    if (!added && laptime < it->second) it->second = laptime;
  }
};

std::string DriverName(int n) { return "Driver " + std::to_string(n); }

// An upload, tried again while the service is busy verifying others.
TLeaderboardReply Upload(const std::string& address, const std::string& driver, const TRecordedRace& race, int laptime,
                         TExpected& expected) {
  for (;;) {
    const TLeaderboardReply reply = SubmitVerifiedLap(address, driver, race.track, laptime, race.bytes);
    if (reply.status != 503 || reply.text.find("busy") == std::string::npos) return reply;
    ++expected.busy;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
}

void Client(const std::string& address, int client, const std::vector<TRecordedRace>& races, TExpected& expected) {
  std::mt19937 random(static_cast<unsigned>(client) * 7919u + 1u);
  for (int i = 0; i < UploadsPerClient; ++i) {
    const std::string driver = DriverName(static_cast<int>(random() % kDrivers));
    const TRecordedRace& race = races[random() % races.size()];
    const bool forged = random() % kForgedOneIn == 0;
    const TLeaderboardReply reply = Upload(address, driver, race, forged ? race.best - 1000 : race.best, expected);
    if (forged) {
      if (TimeSubmitted(reply)) ++expected.forgedAccepted;
    } else if (TimeSubmitted(reply)) {
      expected.Sent(race.track, driver, race.best);
    } else if (++expected.refused <= 3) {
      std::printf("  refused: HTTP %d: %s\n", reply.status, AnswerForLog(reply.text).c_str());
    }
  }
}

struct TCheck {
  int lost = 0;
  int wronglyRanked = 0;
};

// Every best time sent must be in its table once, at its place by time.
TCheck CheckTables(const std::string& address, const TExpected& expected) {
  TCheck check;
  for (const std::string& track : kTracks) {
    const TLeaderboardFetch fetch = FetchLeaderboard(address, track, "");
    std::map<std::string, int> shown;
    int previous = 0;
    for (const TLeaderboardRow& row : fetch.table.rows) {
      if (row.laptime < previous || !shown.emplace(row.name, row.laptime).second) ++check.wronglyRanked;
      previous = row.laptime;
    }
    for (const auto& [key, laptime] : expected.best) {
      if (key.first != track) continue;
      const auto found = shown.find(key.second);
      if (found == shown.end()) {
        ++check.lost;
      } else if (found->second != laptime) {
        ++check.wronglyRanked;
      }
    }
  }
  return check;
}

// PostgreSQL and MariaDB for the run, stopped however it ends.
class TDatabaseServers {
 public:
  TDatabaseServers() {
    const std::string script = std::string(QX_SERVER_DIR) + "/tests/database-servers.sh";
    started_ = std::system((script + " start '" + state_.path() + "' >&2").c_str()) == 0;
    setenv("QX_TEST_DATABASES", (state_.path() + "servers.env").c_str(), 1);
  }
  ~TDatabaseServers() {
    const std::string script = std::string(QX_SERVER_DIR) + "/tests/database-servers.sh";
    if (std::system((script + " stop '" + state_.path() + "'").c_str()) != 0) std::printf("the database servers did not stop\n");
  }
  TDatabaseServers(const TDatabaseServers&) = delete;
  TDatabaseServers& operator=(const TDatabaseServers&) = delete;
  bool started() const { return started_; }

 private:
  TempFolder state_;
  bool started_ = false;
};

// One back end's run; false when anything genuine was refused, lost or wrongly ranked, or
// anything forged was accepted.
bool Run(const std::string& backend, const char* title, const std::vector<TRecordedRace>& races) {
  TLeaderboardServiceOptions options;
  options.backend = backend;
  options.verifiers.emplace_back(VersionText, std::string(QX_GAME_DIR) + "/Quorvex");
  options.settings = {{"QX_LEADERBOARD_UNVERIFIED_UPLOADS", "0"}, {"QX_LEADERBOARD_VERIFIERS_AT_ONCE", "2"}};
  LeaderboardService service(options);
  if (!service.running()) {
    std::printf("leaderboard load on %s: the service could not be started: %s\n", title, service.error().c_str());
    return false;
  }
  TExpected expected;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back(Client, service.address(), c, std::cref(races), std::ref(expected));
  }
  for (std::thread& client : clients) client.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const TCheck check = CheckTables(service.address(), expected);
  const int uploads = kClients * UploadsPerClient;
  std::printf("leaderboard load on %s: %d uploads with replays from %d clients in %.2f s: %.1f uploads/s (%d busy "
              "answers tried again); genuine refused %d, lost %d, wrongly ranked %d; forged accepted %d\n",
              title, uploads, kClients, seconds, uploads / seconds, expected.busy.load(), expected.refused.load(),
              check.lost, check.wronglyRanked, expected.forgedAccepted.load());
  return expected.refused == 0 && check.lost == 0 && check.wronglyRanked == 0 && expected.forgedAccepted == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--uploads-per-client") == 0) UploadsPerClient = std::max(1, std::atoi(argv[2]));
  curl_global_init(CURL_GLOBAL_DEFAULT);
  TempFolder home;
  const double cpu = VerificationCpu(home);
  std::printf("verification of a 3-lap race of 12 ships: %.3f s of CPU (goal: under 0.5 s)\n", cpu);
  const std::vector<TRecordedRace> races = RecordRaces(home);
  std::printf("recorded %zu races on %zu tracks for the uploads\n", races.size(), kTracks.size());
  bool clean = cpu >= 0 && cpu < 0.5 && !races.empty();
  if (!races.empty()) {
    clean = Run("sqlite", "SQLite", races) && clean;
    TDatabaseServers servers;
    if (servers.started()) {
      clean = Run("pgsql", "PostgreSQL", races) && clean;
      clean = Run("mysql", "MariaDB", races) && clean;
    } else {
      std::printf("leaderboard load: PostgreSQL and MariaDB could not be started (their logs are above)\n");
      clean = false;
    }
  }
  curl_global_cleanup();
  return clean ? 0 : 1;
}
