// Screen messages: queueing at one place, the fades and the growth over a message's life.
#include <vector>

#include "effects_fixture.h"
#include "platform/audio_driver.h"
#include "race/race.h"

namespace {

using ScreenMessages = EffectsTest;

// Create takes the start from the current GameTime and adds the delay for the finish, so 2000 +
// 750 gives 2750; alfa begins at 1 and scl is the last argument as given.
TEST_F(ScreenMessages, CreateStartsNowAndLastsTheDelay) {
  GameTime = 2000;
  TScreenMessage::Create(400, 200, "GO!", 750, 2);
  ASSERT_EQ(TScreenMessage::list().size(), 1u);
  const TScreenMessage& m = TScreenMessage::list().front();
  EXPECT_EQ(m.message, "GO!");
  EXPECT_EQ(m.starttime, 2000);
  EXPECT_EQ(m.finishtime, 2750);
  EXPECT_FLOAT_EQ(m.alfa, 1);
  EXPECT_FLOAT_EQ(m.scl, 2);
}

// Two messages at the very same x and y queue up. The first runs from 0 to 1500, so DrawAll moves
// the second's start to 500 ms after that, at 2000, and its finish to 2000 + 1500 = 3500.
TEST_F(ScreenMessages, TwoAtOnePlaceShowOneAfterTheOther) {
  TScreenMessage::Create(400, 500, "Laser", 1500, 0.75f);
  TScreenMessage::Create(400, 500, "Achievement! Speedster", 1500, 0.75f);
  TScreenMessage::DrawAll();
  const TScreenMessage& second = TScreenMessage::list()[1];
  EXPECT_EQ(second.starttime, 2000) << "half a second after the first has gone";
  EXPECT_EQ(second.finishtime, 3500);

  // At 1501 the first is past its finish and is dropped from the list, leaving the second with its
  // queued start.
  GameTime = 1501;
  TScreenMessage::DrawAll();
  ASSERT_EQ(TScreenMessage::list().size(), 1u);
  EXPECT_EQ(TScreenMessage::list().front().message, "Achievement! Speedster");
  EXPECT_EQ(TScreenMessage::list().front().starttime, 2000) << "not moved again once alone";

  // Past 3500 the second is dropped too.
  GameTime = 3501;
  TScreenMessage::DrawAll();
  EXPECT_TRUE(TScreenMessage::list().empty());
}

// Each message waits 500 ms after the one before it ends: 0 to 1000, then 1500 to 2500, then 3000.
TEST_F(ScreenMessages, ThreeAtOnePlaceFormAQueue) {
  for (int k = 0; k < 3; ++k) TScreenMessage::Create(10, 10, "x", 1000, 1);
  TScreenMessage::DrawAll();
  std::vector<int> starts;
  for (const TScreenMessage& m : TScreenMessage::list()) starts.push_back(m.starttime);
  EXPECT_EQ(starts, (std::vector<int>{0, 1500, 3000}));
}

// Only an exact match of both coordinates makes a message wait; one pixel off in x or y starts at
// once.
TEST_F(ScreenMessages, MessagesAtOtherPlacesDoNotWait) {
  TScreenMessage::Create(400, 500, "a", 1500, 1);
  TScreenMessage::Create(400, 501, "b", 1500, 1);
  TScreenMessage::Create(401, 501, "c", 1500, 1);
  TScreenMessage::DrawAll();
  for (const TScreenMessage& m : TScreenMessage::list()) EXPECT_EQ(m.starttime, 0) << m.message;
}

TEST_F(ScreenMessages, ALongerLifeFadesInHoldsFadesOutAndGrowsByHalf) {
  // 1500 ms: a time unit of 15 ms, fades over 25 units = 375 ms.
  struct Frame {
    int time;
    float alfa, scale;
  };
  // Alpha rises as t/375 and falls as (1500 - t)/375 in the last 375 ms, for example 300/375 = 0.8
  // at 1200. Scale grows linearly from 1 to 1.5, as 1 + t/3000, for example 1.375 at 1125.
  const std::vector<Frame> frames = {
      {0, 0, 1},        {150, 0.4f, 1.05f},  {300, 0.8f, 1.1f},    {374, 374 / 375.0f, 1 + 374 / 3000.0f},
      {375, 1, 1.125f},   {1125, 1, 1.375f},   {1200, 0.8f, 1.4f},
      {1350, 0.4f, 1.45f}, {1500, 0, 1.5f},
  };
  // With scl 1, the expected CurrentScale is the growth alone.
  TScreenMessage::Create(400, 300, "Final Lap", 1500, 1);
  for (const Frame& f : frames) {
    GameTime = f.time;
    TScreenMessage::DrawAll();
    // At exactly its finish time of 1500 the message is still listed; it goes only after.
    ASSERT_EQ(TScreenMessage::list().size(), 1u) << "at " << f.time;
    const TScreenMessage& m = TScreenMessage::list().front();
    EXPECT_NEAR(m.alfa, f.alfa, 1e-5) << "at " << f.time;
    EXPECT_NEAR(m.CurrentScale(), f.scale, 1e-5) << "at " << f.time;
  }
  GameTime = 1501;
  TScreenMessage::DrawAll();
  EXPECT_TRUE(TScreenMessage::list().empty());
}

// The first DrawAll at time 0 gives alpha 0. The test checks that the draw at 750 works alpha out
// afresh from the time, rather than stepping on from that value.
TEST_F(ScreenMessages, FirstDrawnInMidLifeItIsFullyShown) {
  TScreenMessage::Create(400, 300, "Turbo", 1500, 1);
  TScreenMessage::DrawAll();
  GameTime = 750;
  TScreenMessage::DrawAll();
  EXPECT_FLOAT_EQ(TScreenMessage::list().front().alfa, 1) << "not left at the alpha of its first frame";
}

// A message whose start lies ahead of GameTime is kept (Draw answers true) and its alpha is left
// as set.
TEST_F(ScreenMessages, NotDrawnBeforeItsStart) {
  TScreenMessage m;
  m.starttime = 100;
  m.finishtime = 900;
  m.alfa = 1;
  EXPECT_TRUE(m.Draw());
  EXPECT_FLOAT_EQ(m.alfa, 1) << "untouched while waiting";
}

// With a zero delay, the alpha is 0 at time 0, and the message is gone one millisecond later.
TEST_F(ScreenMessages, AShortLifeUsesAOneMillisecondUnit) {
  TScreenMessage::Create(0, 0, "", 0, 1);
  TScreenMessage::DrawAll();
  ASSERT_EQ(TScreenMessage::list().size(), 1u);
  EXPECT_FLOAT_EQ(TScreenMessage::list().front().alfa, 0);
  GameTime = 1;
  TScreenMessage::DrawAll();
  EXPECT_TRUE(TScreenMessage::list().empty());
}

TEST_F(ScreenMessages, ClearAllEmptiesTheList) {
  TScreenMessage::Create(0, 0, "a", 1000, 1);
  TScreenMessage::Create(0, 0, "b", 1000, 1);
  TScreenMessage::ClearAll();
  EXPECT_TRUE(TScreenMessage::list().empty());
}

}  // namespace

namespace {

// A step an online client runs again after a rollback runs unseen: the message its first run
// showed is not shown twice, nor a spark made twice, nor a sound played; the race is seen and
// heard again after.
TEST_F(ScreenMessages, AStepRunUnseenShowsNothingAndTheRaceIsSeenAfter) {
  // The mute state from before is kept so the test can check that leaving the unseen scope
  // restores it.
  const bool muted = SoundsMuted();
  {
    // While this guard lives, the race is unseen and sounds are muted; messages and particles made
    // inside it do not stay in their lists.
    const TRaceUnseen unseen;
    EXPECT_FALSE(Race().seen());
    EXPECT_TRUE(SoundsMuted());
    TScreenMessage::Create(400, 200, "Lap 2", 750, 1);
    TParticle::CreateParticle(10, 10, 0, 1, 1, 1, 255, 255, 255, 0, 0);
  }
  EXPECT_TRUE(TScreenMessage::list().empty());
  EXPECT_TRUE(TParticle::list().empty());
  EXPECT_TRUE(Race().seen());
  EXPECT_EQ(SoundsMuted(), muted);
  // Once out of the scope, the same calls add to the lists again.
  TScreenMessage::Create(400, 200, "Lap 2", 750, 1);
  TParticle::CreateParticle(10, 10, 0, 1, 1, 1, 255, 255, 255, 0, 0);
  EXPECT_EQ(TScreenMessage::list().size(), 1u);
  EXPECT_EQ(TParticle::list().size(), 1u);
}

}  // namespace
