#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/clock.h"

class VirtualClockTest : public testing::Test {
 protected:
  void TearDown() override { UseSystemClock(); }
};

TEST_F(VirtualClockTest, MovesOnlyWhenAdvanced) {
  UseVirtualClock(5000);
  EXPECT_TRUE(VirtualClockActive());
  EXPECT_EQ(MilliSecs(), 5000);
  EXPECT_EQ(MilliSecs(), 5000);
  AdvanceVirtualClock(16);
  Delay(4);
  EXPECT_EQ(MilliSecs(), 5020);
  AdvanceVirtualClock(-3);  // never backwards
  EXPECT_EQ(MilliSecs(), 5020);
}

TEST_F(VirtualClockTest, SystemClockRunsOnItsOwn) {
  UseSystemClock();
  const int before = MilliSecs();
  Delay(20);
  EXPECT_GE(MilliSecs() - before, 20);
  AdvanceVirtualClock(100000);  // no effect on the system clock
  EXPECT_LT(MilliSecs() - before, 100000);
}

// Readings taken once a 16 ms step: which values of reading % n ever come up.
std::vector<bool> RemaindersSeen(int n, bool jittered) {
  UseVirtualClock(0);
  if (jittered) SetVirtualClockJitter(16, 42);
  std::vector<bool> seen(size_t(n), false);
  for (int step = 0; step < 2000; ++step) {
    seen[size_t(MilliSecs() % n)] = true;
    AdvanceVirtualClock(16);
  }
  return seen;
}

TEST_F(VirtualClockTest, PlainStepsNeverReadOddSoEvenDivisorsNeverLeaveOne) {
  for (int n : {2, 4, 8, 16}) EXPECT_FALSE(RemaindersSeen(n, false)[1]) << n;
}

TEST_F(VirtualClockTest, JitteredReadingsReachEveryRemainder) {
  for (int n = 2; n <= 12; ++n) {
    const std::vector<bool> seen = RemaindersSeen(n, true);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), n) << n;
  }
}

TEST_F(VirtualClockTest, JitteredReadingsStayInTheirStepAndNeverGoBack) {
  UseVirtualClock(1000);
  SetVirtualClockJitter(16, 7);
  int previous = MilliSecs();
  for (int step = 1; step <= 500; ++step) {
    AdvanceVirtualClock(step % 5 == 0 ? 1 : 16);  // short advances too, as Delay(1) makes
    const int now = MilliSecs();
    EXPECT_GE(now, previous);
    EXPECT_EQ(now, MilliSecs());  // steady between advances
    previous = now;
  }
}

TEST_F(VirtualClockTest, TheSameSeedGivesTheSameReadings) {
  auto readings = [](unsigned long long seed) {
    UseVirtualClock(0);
    SetVirtualClockJitter(16, seed);
    std::vector<int> out;
    for (int i = 0; i < 50; ++i) {
      AdvanceVirtualClock(16);
      out.push_back(MilliSecs());
    }
    return out;
  };
  EXPECT_EQ(readings(3), readings(3));
  EXPECT_NE(readings(3), readings(4));
}

// A run on a clock of its own saves the game's clock and puts it back: the game's readings
// then go on exactly as if the run had never been.
TEST_F(VirtualClockTest, ARestoredClockReadsOnAsIfNothingHappened) {
  auto next = [] {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) {
      AdvanceVirtualClock(16);
      out.push_back(MilliSecs());
    }
    return out;
  };
  UseVirtualClock(1000);
  SetVirtualClockJitter(16, 7);
  const TClockState game = SaveClock();
  const std::vector<int> expected = next();
  RestoreClock(game);
  UseVirtualClock(0);  // the run's own clock
  SetVirtualClockJitter(16, 99);
  next();
  RestoreClock(game);
  EXPECT_EQ(next(), expected);
  const TClockState system{};
  RestoreClock(system);
  EXPECT_FALSE(VirtualClockActive());
}

TEST_F(VirtualClockTest, TheSystemClockIsReadableWhileAVirtualOneRuns) {
  UseVirtualClock(0);
  const int before = SystemMilliSecs();
  Delay(50);  // moves only the virtual clock
  EXPECT_EQ(MilliSecs(), 50);
  EXPECT_LT(SystemMilliSecs() - before, 50);
  EXPECT_GE(SystemMilliSecs(), before);
}
