// The list of online races' servers on the leaderboard service: a server announces itself
// every 30 seconds without ever stalling its race, and anyone reads the live ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TServerListing {
  std::string name;
  std::string host;
  int port = 0;
  std::string track;
  int people = 0;
  int wanted = 1;
  std::string version;
  // Normal race, eliminator or survival (the game's race type numbers).
  int type = 1;
};

inline constexpr int kServerAnnounceEveryMs = 30000;

// address + "/leaderboards/qx_servers.php", and with the server's own fields escaped.
std::string ServerListText(const std::string& address);
std::string ServerAnnounceText(const std::string& address, const TServerListing& self);
// The service's answer, a line a server ("name,host,port,track,people,wanted,version,type",
// the track read from the right since it may hold commas); lines that do not read are left out.
std::vector<TServerListing> ParseServerList(const std::string& answer);
// The live servers, or the reason they could not be had ("" when they came).
std::string FetchServerList(const std::string& address, std::vector<TServerListing>& servers);

// Announces a server while it runs: Poll, called every pass, starts a request every 30 seconds
// and moves the one under way on without waiting for it (libcurl's multi interface).
class TServerAnnouncer {
 public:
  explicit TServerAnnouncer(std::string address);
  ~TServerAnnouncer();
  TServerAnnouncer(const TServerAnnouncer&) = delete;
  TServerAnnouncer& operator=(const TServerAnnouncer&) = delete;

  // nowMs: any steady clock in milliseconds. A refusal or an unreachable service is logged once
  // each time it changes.
  void Poll(const TServerListing& self, int64_t nowMs);
  // The service's last word: "Server announced!" or why not.
  const std::string& LastAnswer() const { return lastAnswer_; }

 private:
  struct TRequest;
  void Finish();

  std::string address_;
  std::unique_ptr<TRequest> request_;
  int64_t nextAt_ = 0;
  std::string lastAnswer_;
};
