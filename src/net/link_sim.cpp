/*
 * Reads the simulated-link settings and runs one direction of a faulty link. Push drops or doubles
 * each datagram, and Schedule gives each copy a due time and keeps the queue sorted by it. Pop
 * releases the front once the clock reaches it. All faults come from one seeded generator, so the
 * same seed, stream and push times give the same faults.
 */
#include "net/link_sim.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

// True only when the whole text is a base-10 number within low..high; an empty text or trailing
// characters fail.
bool WholeIn(const std::string& text, long long low, long long high, long long& out) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && at == end && out >= low && out <= high;
}

}  // namespace

std::string ParseLinkSim(const std::string& text, TLinkSimSettings& out) {
  TLinkSimSettings settings;
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) {
    const size_t equals = part.find('=');
    if (equals == std::string::npos) return "'" + part + "' is not NAME=VALUE";
    const std::string name = part.substr(0, equals), value = part.substr(equals + 1);
    long long number = 0;
    const bool percent = name == "loss" || name == "dup" || name == "reorder";
    // An unknown name still has its value checked against 10000 before the name itself is refused.
    const long long high = name == "seed" ? (1ll << 62) : percent ? 100 : 10000;
    if (!WholeIn(value, 0, high, number)) {
      return "'" + value + "' is not a whole number from 0 to " + std::to_string(high) + " for " + name;
    }
    if (name == "delay") {
      settings.delayMs = static_cast<int>(number);
    } else if (name == "jitter") {
      settings.jitterMs = static_cast<int>(number);
    } else if (name == "loss") {
      settings.lossPct = static_cast<int>(number);
    } else if (name == "dup") {
      settings.dupPct = static_cast<int>(number);
    } else if (name == "reorder") {
      settings.reorderPct = static_cast<int>(number);
    } else if (name == "seed") {
      settings.seed = static_cast<uint64_t>(number);
    } else {
      return "'" + name + "' is none of delay, jitter, loss, dup, reorder, seed";
    }
  }
  // out changes only after every part has read, and an empty text leaves all defaults.
  out = settings;
  return std::string();
}

TLinkSimQueue::TLinkSimQueue(const TLinkSimSettings& settings, uint64_t stream)
    : settings_(settings), random_(settings.seed * 2 + stream) {}

void TLinkSimQueue::Push(std::string datagram, int64_t nowMs) {
  std::uniform_int_distribution<int> percent(0, 99);
  if (percent(random_) < settings_.lossPct) return;
  const bool twice = percent(random_) < settings_.dupPct;
  if (twice) Schedule(datagram, nowMs);
  Schedule(std::move(datagram), nowMs);
}

void TLinkSimQueue::Schedule(std::string bytes, int64_t nowMs) {
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> jitter(0, std::max(0, settings_.jitterMs));
  int64_t at = nowMs + settings_.delayMs + jitter(random_);
  if (percent(random_) < settings_.reorderPct) {
    // Held back behind whatever follows within the next few milliseconds.
    at += 5 + settings_.jitterMs;
  } else {
    // Clamping to the latest due time keeps jitter from swapping datagrams that were not picked
    // for reordering.
    at = std::max(at, lastDue_);
    lastDue_ = at;
  }
  TDue due{at, order_++, std::move(bytes)};
  // Ordering by (at, order) puts equal due times in push order.
  const auto place = std::upper_bound(queue_.begin(), queue_.end(), due, [](const TDue& a, const TDue& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  queue_.insert(place, std::move(due));
}

bool TLinkSimQueue::Pop(int64_t nowMs, std::string& out) {
  if (queue_.empty() || queue_.front().at > nowMs) return false;
  out = std::move(queue_.front().bytes);
  queue_.pop_front();
  return true;
}
