// The reference leaderboard service under load: 2,000 uploads from 20 parallel clients on
// loopback, then every table read back. Prints uploads per second and how many uploads were
// refused, lost or wrongly ranked (all three must be 0); exits 1 when any is not.
#include <curl/curl.h>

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
    const int laptime = 30000 + static_cast<int>(random() % 60000);
    if (TimeSubmitted(SubmitLapTime(address, driver, track, laptime))) {
      expected.Sent(track, driver, laptime);
    } else {
      ++expected.refused;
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

}  // namespace

int main() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  LeaderboardService service;
  if (!service.running()) {
    std::printf("leaderboard load: php could not be started\n");
    return 1;
  }
  TExpected expected;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) clients.emplace_back(Client, service.address(), c, std::ref(expected));
  for (std::thread& client : clients) client.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const TCheck check = CheckTables(service.address(), expected);
  const int uploads = kClients * kUploadsPerClient;
  std::printf("leaderboard load: %d uploads from %d clients in %.2f s: %.0f uploads/s\n", uploads, kClients, seconds,
              uploads / seconds);
  std::printf("leaderboard load: refused %d, lost %d, wrongly ranked %d\n", expected.refused.load(), check.lost,
              check.wronglyRanked);
  curl_global_cleanup();
  return expected.refused == 0 && check.lost == 0 && check.wronglyRanked == 0 ? 0 : 1;
}
