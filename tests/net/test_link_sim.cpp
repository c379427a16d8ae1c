// The simulated bad link: its settings are read strictly, and it loses, doubles, delays and
// reorders as told, the same way for the same seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/link_sim.h"

namespace {

// Pushes count datagrams named "0", "1", … at times 0 to count-1, then advances the clock one unit
// at a time. At each tick it pops everything due, until nothing waits or 100000 units pass, and
// returns the datagrams in delivery order.
std::vector<std::string> Through(const TLinkSimSettings& settings, int count) {
  TLinkSimQueue queue(settings, 1);
  for (int i = 0; i < count; ++i) queue.Push(std::to_string(i), i);
  std::vector<std::string> out;
  std::string datagram;
  for (int64_t now = 0; now < 100000 && (queue.Waiting() > 0); ++now) {
    while (queue.Pop(now, datagram)) out.push_back(datagram);
  }
  return out;
}

TEST(LinkSim, ReadsItsSettingsStrictly) {
  TLinkSimSettings settings;
  ASSERT_EQ(ParseLinkSim("delay=50,jitter=20,loss=5,dup=1,reorder=2,seed=7", settings), "");
  EXPECT_EQ(settings.delayMs, 50);
  EXPECT_EQ(settings.jitterMs, 20);
  EXPECT_EQ(settings.lossPct, 5);
  EXPECT_EQ(settings.dupPct, 1);
  EXPECT_EQ(settings.reorderPct, 2);
  EXPECT_EQ(settings.seed, 7u);
  EXPECT_TRUE(settings.Active());
  // Each bad text is read into a copy; its delayMs still being 50 afterwards shows a refused text
  // sets no field, not even the ones it names.
  for (const char* bad : {"delay", "delay=-1", "loss=101", "lag=5", "delay=5ms", "seed="}) {
    TLinkSimSettings kept = settings;
    EXPECT_NE(ParseLinkSim(bad, kept), "") << bad;
    EXPECT_EQ(kept.delayMs, 50) << bad << " changed the settings";
  }
}

TEST(LinkSim, LosesDoublesDelaysAndReordersAsTold) {
  TLinkSimSettings plain;
  plain.delayMs = 30;
  const std::vector<std::string> inOrder = Through(plain, 200);
  ASSERT_EQ(inOrder.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(inOrder[size_t(i)], std::to_string(i));

  TLinkSimQueue delayed(plain, 1);
  delayed.Push("a", 1000);
  std::string got;
  // Pushed at 1000 with a delay of 30, the datagram is not yet due at 1029 and is due at 1030.
  EXPECT_FALSE(delayed.Pop(1029, got));
  EXPECT_TRUE(delayed.Pop(1030, got));

  TLinkSimSettings bad;
  bad.lossPct = 20;
  bad.dupPct = 10;
  bad.reorderPct = 10;
  bad.jitterMs = 20;
  bad.seed = 3;
  const std::vector<std::string> out = Through(bad, 2000);
  // With 20% lost and 10% doubled, about 2000 × 0.8 × 1.1 = 1760 arrive, and the bounds leave room
  // for chance.
  EXPECT_GT(out.size(), 1500u);
  EXPECT_LT(out.size(), 1900u);
  int reordered = 0;
  for (size_t i = 1; i < out.size(); ++i) reordered += std::stoi(out[i]) < std::stoi(out[i - 1]) ? 1 : 0;
  EXPECT_GT(reordered, 20);
  EXPECT_EQ(Through(bad, 2000), out) << "the same seed gives the same faults";
}

TEST(LinkSim, EverythingLostAtAHundredPercent) {
  TLinkSimSettings all;
  all.lossPct = 100;
  EXPECT_TRUE(Through(all, 50).empty());
}

}  // namespace
