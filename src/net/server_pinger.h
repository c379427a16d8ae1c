// The round trip to each listed server, measured while the list is on screen: one ENet
// connection to each, opened together, timed to its answer and closed at once. Never waits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _ENetHost;

class TServerPinger {
 public:
  struct TTarget {
    std::string host;
    uint16_t port = 0;
  };
  // Unanswered after this long, a server counts as unreachable.
  static constexpr int kGiveUpMs = 3000;

  TServerPinger() = default;
  ~TServerPinger();
  TServerPinger(const TServerPinger&) = delete;
  TServerPinger& operator=(const TServerPinger&) = delete;

  // Starts measuring every target afresh (any measuring under way is dropped).
  void Start(const std::vector<TTarget>& targets);
  // Hears the answers that came; true when a figure changed.
  bool Poll();
  // The round trip in ms to target i; kWaiting while unanswered, kUnreachable after.
  static constexpr int kWaiting = -1;
  static constexpr int kUnreachable = -2;
  int PingOf(size_t i) const { return i < pings_.size() ? pings_[i] : kUnreachable; }

 private:
  void Stop();

  _ENetHost* host_ = nullptr;
  std::vector<int> pings_;
  int64_t startedAt_ = 0;
};
