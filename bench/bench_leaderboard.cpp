// The reference leaderboard service under load, on each back end (SQLite, PostgreSQL, MariaDB):
// 2,000 uploads from 20 parallel clients on loopback, the very first ones to a freshly migrated
// database, then every table read back. Prints uploads per second per back end and how many
// uploads were refused, lost or wrongly ranked (all three must be 0); exits 1 when any is not.
// PostgreSQL and MariaDB are started for the run by server/tests/database-servers.sh.
#include <curl/curl.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "progress/leaderboard_client.h"
#include "support/leaderboard_service.h"
#include "support/temp_folder.h"

namespace {

constexpr int kClients = 20;
constexpr int kUploadsPerClient = 100;
constexpr int kDrivers = 40;
const std::vector<std::string> kTracks = {"Ruze", "Test Track", "Vozeru", "J\xC3\xBCrgens Ring", "Micro 4"};

using TKey = std::pair<std::string, std::string>;  // track, driver

struct TExpected {
  std::mutex lock;
  std::map<TKey, int> best;
  std::atomic<int> refused{0};

  void Sent(const std::string& track, const std::string& driver, int laptime) {
    const std::lock_guard<std::mutex> guard(lock);
    auto [it, added] = best.emplace(TKey{track, driver}, laptime);
    if (!added && laptime < it->second) it->second = laptime;
  }
};

std::string DriverName(int n) { return "Driver " + std::to_string(n); }

void Client(const std::string& address, int client, TExpected& expected) {
  std::mt19937 random(static_cast<unsigned>(client) * 7919u + 1u);
  for (int i = 0; i < kUploadsPerClient; ++i) {
    const std::string driver = DriverName(static_cast<int>(random() % kDrivers));
    const std::string& track = kTracks[random() % kTracks.size()];
    // Within a factor of two of each other: a time under half a track's best is refused.
    const int laptime = 45000 + static_cast<int>(random() % 45000);
    const TLeaderboardReply reply = SubmitLapTime(address, driver, track, laptime);
    if (TimeSubmitted(reply)) {
      expected.Sent(track, driver, laptime);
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

// One back end's run; false when anything was refused, lost or wrongly ranked.
bool Run(const std::string& backend, const char* title) {
  TLeaderboardServiceOptions options;
  options.backend = backend;
  LeaderboardService service(options);
  if (!service.running()) {
    std::printf("leaderboard load on %s: the service could not be started: %s\n", title, service.error().c_str());
    return false;
  }
  TExpected expected;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) clients.emplace_back(Client, service.address(), c, std::ref(expected));
  for (std::thread& client : clients) client.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const TCheck check = CheckTables(service.address(), expected);
  const int uploads = kClients * kUploadsPerClient;
  std::printf("leaderboard load on %s: %d uploads from %d clients in %.2f s: %.0f uploads/s; refused %d, lost %d, "
              "wrongly ranked %d\n",
              title, uploads, kClients, seconds, uploads / seconds, expected.refused.load(), check.lost,
              check.wronglyRanked);
  return expected.refused == 0 && check.lost == 0 && check.wronglyRanked == 0;
}

}  // namespace

int main() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  bool clean = Run("sqlite", "SQLite");
  {
    TDatabaseServers servers;
    if (servers.started()) {
      clean = Run("pgsql", "PostgreSQL") && clean;
      clean = Run("mysql", "MariaDB") && clean;
    } else {
      std::printf("leaderboard load: PostgreSQL and MariaDB could not be started (their logs are above)\n");
      clean = false;
    }
  }
  curl_global_cleanup();
  return clean ? 0 : 1;
}
