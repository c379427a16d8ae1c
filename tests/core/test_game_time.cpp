/*
 * Checks that paused time is left out of GameTime. The virtual clock starts at 10000 and StartTime
 * is set to that moment, so GameTime counts from 0 at the start of each test.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "core/game_state.h"
#include "core/game_time.h"

class GameTimeTest : public testing::Test {
 protected:
  void SetUp() override {
    UseVirtualClock(10000);
    StartTime = MilliSecs();
  }
  void TearDown() override { UseSystemClock(); }
};

TEST_F(GameTimeTest, AMinutePausedDoesNotCount) {
  AdvanceVirtualClock(5000);
  RefreshGameTime();
  EXPECT_EQ(GameTime, 5000);
  BeginPauseTime();
  AdvanceVirtualClock(60000);
  // EndPauseTime leaves GameTime at the 5000 it held before the pause, not at 65000.
  EndPauseTime();
  EXPECT_EQ(GameTime, 5000);
  AdvanceVirtualClock(250);
  RefreshGameTime();
  EXPECT_EQ(GameTime, 5250);
}

// Three rounds of 1000 ms running and 7000 ms paused give 3000. No RefreshGameTime call is made,
// so EndPauseTime is what brought GameTime up to date.
TEST_F(GameTimeTest, SeveralPausesAddUp) {
  for (int lap = 0; lap < 3; ++lap) {
    AdvanceVirtualClock(1000);
    BeginPauseTime();
    AdvanceVirtualClock(7000);
    EndPauseTime();
  }
  EXPECT_EQ(GameTime, 3000);
}
