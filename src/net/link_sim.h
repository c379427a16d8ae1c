// A bad internet on loopback: the transport itself delays, loses, duplicates and reorders
// datagrams, from a seeded generator, so that online races are tested on one machine without
// root and the same settings give the same faults.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

struct TLinkSimSettings {
  // Milliseconds each way, and up to this many more at random.
  int delayMs = 0;
  int jitterMs = 0;
  // Percentages of datagrams lost, sent twice, and held back past the next ones.
  int lossPct = 0;
  int dupPct = 0;
  int reorderPct = 0;
  uint64_t seed = 1;

  bool Active() const { return delayMs > 0 || jitterMs > 0 || lossPct > 0 || dupPct > 0 || reorderPct > 0; }
};

// "delay=MS,jitter=MS,loss=PCT,dup=PCT,reorder=PCT,seed=N", any of them in any order; the
// reason when the text is not that, "" when it is.
std::string ParseLinkSim(const std::string& text, TLinkSimSettings& out);

// One direction of the link: what goes in comes out when due, or never, or twice.
class TLinkSimQueue {
 public:
  TLinkSimQueue(const TLinkSimSettings& settings, uint64_t stream);
  void Push(std::string datagram, int64_t nowMs);
  // The next datagram due by now; false when none is.
  bool Pop(int64_t nowMs, std::string& out);
  size_t Waiting() const { return queue_.size(); }

 private:
  struct TDue {
    int64_t at;
    uint64_t order;
    std::string bytes;
  };
  void Schedule(std::string bytes, int64_t nowMs);

  TLinkSimSettings settings_;
  std::mt19937_64 random_;
  std::deque<TDue> queue_;
  uint64_t order_ = 0;
  // A datagram never leaves before one sent earlier unless it is reordered on purpose.
  int64_t lastDue_ = 0;
};
