// The race view's rules that need no window: the time texts, the motion-blur copies, the
// distance volume, the terrain sounds across a pause, and the running order's slide.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "race/seats.h"
#include "race/format_time.h"
#include "race/race_hud.h"
#include "race_fixture.h"
#include "race_view_audio.h"
#include "core/game_media.h"

namespace {

// Each case is a game time in milliseconds, a shortForm flag passed unchanged as FormatTime's
// second argument, and the exact text expected back.
struct TimeCase {
  int ms;
  int shortForm;
  const char* text;
};

// googletest finds this overload through argument-dependent lookup and uses it to name a failing
// parameter, so a failure reads "83456 short" instead of a dump of raw bytes.
void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.ms << (c.shortForm ? " short" : " long"); }

class FormatTimeForms : public testing::TestWithParam<TimeCase> {};

TEST_P(FormatTimeForms, ReadsAsThePlayerExpects) {
  EXPECT_EQ(FormatTime(GetParam().ms, GetParam().shortForm), GetParam().text);
}

// From the cases: zero and negative times give dashes in both forms. The long form is minutes,
// seconds and milliseconds: 83456 is 1 min 23 s 456 ms, giving "01:23:456". Minutes widen instead
// of wrapping, so 6012345 gives "100:12:345". The short form drops the minutes and shows seconds
// and hundredths: 83456 gives "23:45", and 61005 (1 min 1 s 5 ms) gives "01:00".
INSTANTIATE_TEST_SUITE_P(Times, FormatTimeForms,
                         testing::Values(TimeCase{0, 0, "--:--:--"}, TimeCase{-20, 0, "--:--:--"},
                                         TimeCase{0, 1, "--:--:--"}, TimeCase{5, 0, "00:00:005"},
                                         TimeCase{83456, 0, "01:23:456"}, TimeCase{83456, 1, "23:45"},
                                         TimeCase{61005, 1, "01:00"}, TimeCase{1, 0, "00:00:001"},
                                         TimeCase{60000, 0, "01:00:000"}, TimeCase{659999, 0, "10:59:999"},
                                         TimeCase{6012345, 0, "100:12:345"}),
                         [](const testing::TestParamInfo<TimeCase>& tested) {
                           // Test names may hold only letters, digits and underscores, so the
                           // minus sign is spelled out: -20 in the long form is named
                           // "minus20ms_long". The suffix keeps 0 long and 0 short apart.
                           const int ms = tested.param.ms;
                           return (ms < 0 ? "minus" + std::to_string(-ms) : std::to_string(ms)) +
                                  (tested.param.shortForm ? "ms_short" : "ms_long");
                         });

class BlurCopies : public RaceTest {};

// The threshold is strict: exactly half the standard top speed adds no copy, and 0.01 above it
// adds one.
TEST_F(BlurCopies, HalfTheStandardTopSpeedLeavesNoCopy) {
  TCar& ship = AddShip();
  ship.speed = RaceTune.topspeed_standard * 0.5f;
  ship.UpdateBlur();
  EXPECT_TRUE(ship.l_blur.empty());
  ship.speed += 0.01f;
  ship.UpdateBlur();
  EXPECT_EQ(ship.l_blur.size(), 1u);
}

TEST_F(BlurCopies, FullBoostCopyStartsAboveOneAndFadesEachUpdate) {
  // The fractional position shows that copies keep whole pixels: 123.7 becomes 123 and 45.2
  // becomes 45.
  TCar& ship = AddShip(123.7f, 45.2f);
  ship.speed = 6;
  ship.kers = 200;
  ship.direction = 30;
  ship.UpdateBlur();
  ASSERT_EQ(ship.l_blur.size(), 1u);
  const TBlur& copy = ship.l_blur.front();
  // Made at (0.2 + 2) * speed / standard, then faded once in the same update.
  EXPECT_FLOAT_EQ(copy.a, (0.2f + 2.0f) * 6 / 9 * 0.85f);
  EXPECT_FLOAT_EQ(copy.s, 0.9f);
  EXPECT_EQ(copy.x, 123);
  EXPECT_EQ(copy.y, 45);
  EXPECT_EQ(copy.r, 30);
}

TEST_F(BlurCopies, OneCopyPerGameMillisecondAndFadedCopiesLeave) {
  TCar& ship = AddShip();
  ship.speed = 9;
  ship.UpdateBlur();
  // A second update in the same game millisecond adds nothing, but it still fades the existing
  // copy.
  ship.UpdateBlur();
  EXPECT_EQ(ship.l_blur.size(), 1u) << "the clock has not moved";
  ship.speed = 0;
  // 0.2 * 0.85^n drops below 0.05 at the ninth update.
  for (int update = 0; update < 6; ++update) ship.UpdateBlur();
  // With the two earlier updates, that is eight fades: 0.2 × 0.85^8 ≈ 0.054, still at least 0.05.
  // At speed 0 no new copy is made.
  EXPECT_EQ(ship.l_blur.size(), 1u);
  ship.UpdateBlur();
  // The ninth fade gives 0.2 × 0.85^9 ≈ 0.046, and the copy is removed.
  EXPECT_TRUE(ship.l_blur.empty());
}

class DistanceVolume : public RaceTest {};

// The numbers fit the effects volume scaled by 100 over the distance in pixels: 200 px gives 0.8 ×
// 0.5 and 50 px gives 0.8 × 2, so a near ship can go above FxVolume. A ship on the player's spot
// reports a distance of 1, as the player does.
TEST_F(DistanceVolume, FadesWithDistanceFromThePlayer) {
  FxVolume = 0.8f;
  TCar& player = AddShip(1000, 1000, 1);
  TCar& far = AddShip(1200, 1000);
  TCar& near = AddShip(1000, 1050);
  TCar& onTop = AddShip(1000, 1000);
  EXPECT_FLOAT_EQ(player.GetVolume(), 0.8f);
  EXPECT_FLOAT_EQ(far.GetVolume(), 0.4f) << "200 px away plays at half the effects volume";
  EXPECT_FLOAT_EQ(near.GetVolume(), 1.6f);
  EXPECT_FLOAT_EQ(onTop.GetDistanceFromHumanCar(), 1);
  EXPECT_FLOAT_EQ(player.GetDistanceFromHumanCar(), 1);
}

// A function-local static, so the same vector is handed to the logging driver once and still
// exists in every later test. SetUp empties it.
std::vector<std::unique_ptr<ChannelLog>>& Logs() {
  static std::vector<std::unique_ptr<ChannelLog>> logs;
  return logs;
}

class TerrainSound : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    // The static initialiser runs the registration only on the first SetUp of the process, however
    // many tests follow.
    static const bool registered = [] {
      RegisterAudioDriver(std::make_unique<LoggingDriver>(Logs()));
      return true;
    }();
    (void)registered;
    // SetAudioDriver returns 1 here only when the driver registered above is found by its name.
    ASSERT_EQ(SetAudioDriver("RaceViewLog"), 1);
    Logs().clear();
    // Each engine sound is replaced by a LoggedSound, so Plays can count how often each one is
    // started.
    SndThrust = std::make_unique<LoggedSound>();
    SndGrid = std::make_unique<LoggedSound>();
    SndRecharge = std::make_unique<LoggedSound>();
    FxVolume = 0.5f;
  }
  void TearDown() override {
    // The ships' channels are let go first, while the fixture's ships and the audio driver still
    // exist.
    TCar::ResetChannelsAll();
    RaceTest::TearDown();
    SndThrust.reset();
    SndGrid.reset();
    SndRecharge.reset();
    ShutdownAudio();
  }
  // The cast is valid only for the three sounds that SetUp replaced.
  static int Plays(const SoundPtr& sound) { return static_cast<LoggedSound*>(sound.get())->plays; }
};

TEST_F(TerrainSound, PausingSilencesAndResumingStartsItAfresh) {
  TCar& player = AddShip(1000, 1000, 1);
  player.DoEngineSound();
  player.DoEngineSound();
  ASSERT_EQ(Logs().size(), 1u) << "one channel for as long as the ship stays on tarmac";
  EXPECT_EQ(Plays(SndThrust), 1);
  EXPECT_FLOAT_EQ(Logs()[0]->volume, 0.5f);

  // Pausing sets the channel's volume to 0 without stopping it. After resuming, the next engine
  // update stops that channel and opens a fresh one, so the log grows to two entries.
  TCar::PauseSound(1);
  EXPECT_FLOAT_EQ(Logs()[0]->volume, 0);
  TCar::PauseSound(0);
  player.DoEngineSound();
  ASSERT_EQ(Logs().size(), 2u);
  EXPECT_TRUE(Logs()[0]->stopped);
  EXPECT_EQ(Logs()[1]->plays, 1) << "the thrust starts again from its beginning";
  EXPECT_FLOAT_EQ(Logs()[1]->volume, 0.5f);
}

TEST_F(TerrainSound, EachSurfaceHasItsSoundAndTarmacRisesWithSpeed) {
  TCar& player = AddShip(1000, 1000, 1);
  player.speed = 5;
  player.DoEngineSound();
  EXPECT_FLOAT_EQ(Logs().back()->rate, 1.5f) << "half the top speed: half as high again";
  // Each change of surface opens a new channel with that surface's sound, so three surfaces leave
  // three log entries. Off the track, the rate stays at 1 whatever the speed.
  SetSurface(kOffTrack);
  player.DoEngineSound();
  EXPECT_EQ(Plays(SndGrid), 1);
  EXPECT_FLOAT_EQ(Logs().back()->rate, 1.0f);
  SetSurface(kPitGreen);
  player.DoEngineSound();
  EXPECT_EQ(Plays(SndRecharge), 1);
  EXPECT_EQ(Logs().size(), 3u);
}

TEST_F(TerrainSound, OthersWaitOnTheGridAndAWreckIsSilent) {
  // On the grid a ship other than the player opens no channel at all. Once racing, a wreck at
  // damage 100 gets a channel, but at volume 0.
  Track->racestatus = 0;
  AddShip(1000, 1000, 1);
  TCar& other = AddShip(1100, 1000);
  other.DoEngineSound();
  EXPECT_TRUE(Logs().empty());
  Track->racestatus = 1;
  other.damage = 100;
  other.DoEngineSound();
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_FLOAT_EQ(Logs()[0]->volume, 0);
}

class RunningOrder : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    // Headless graphics lets DrawRaceInfo run with no window. ResetRaceHud clears what the HUD
    // remembered from earlier tests.
    SetHeadlessGraphics(true);
    ResetRaceHud();
  }
  void TearDown() override {
    RaceTest::TearDown();
    SetHeadlessGraphics(false);
    // Goes back to the system clock, since the test below installs a virtual one.
    UseSystemClock();
  }
};

// The rows slide 60 pixels a second however the frames fall (they once slid a pixel a frame,
// faster on a faster display), and a second HUD drawn in the same frame slides them no more.
TEST_F(RunningOrder, RowsSlideByTimeAndJumpOnTheGrid) {
  // A virtual clock makes each AdvanceVirtualClock an exact frame gap. The rows' targets are 124
  // and 149, 25 px apart.
  UseVirtualClock(1000);
  TCar& player = AddShip(1000, 1000, 1);
  TCar& other = AddShip(1100, 1000);
  player.lapscomplete = other.lapscomplete = 0;
  player.orderposy = 300;
  other.orderposy = 100;
  player.DrawRaceInfo();
  EXPECT_FLOAT_EQ(player.orderposy, 124) << "the first frame puts the rows in their places";
  EXPECT_FLOAT_EQ(other.orderposy, 149);
  // An overtake: the rows swap and slide past each other, once however many HUDs are drawn.
  std::swap(TCar::list()[0], TCar::list()[1]);
  AdvanceVirtualClock(50);
  player.DrawRaceInfo();
  player.DrawRaceInfo();
  // 50 ms at 60 px/s is 3 px: 124 goes to 127 and 149 goes to 146. The second draw in the same
  // frame adds nothing.
  EXPECT_FLOAT_EQ(player.orderposy, 127);
  EXPECT_FLOAT_EQ(other.orderposy, 146);
  AdvanceVirtualClock(5000);
  player.DrawRaceInfo();
  // 5000 ms is capped at 0.1 s, which is 6 px: 127 goes to 133 and 146 goes to 140.
  EXPECT_FLOAT_EQ(player.orderposy, 133) << "a stall slides them a tenth of a second's worth";
  EXPECT_FLOAT_EQ(other.orderposy, 140);
  // A replay's jump: at once.
  SnapRunningOrder();
  AdvanceVirtualClock(16);
  player.DrawRaceInfo();
  EXPECT_FLOAT_EQ(player.orderposy, 149);
  EXPECT_FLOAT_EQ(other.orderposy, 124);
  // On the grid the rows never slide.
  std::swap(TCar::list()[0], TCar::list()[1]);
  Track->racestatus = 0;
  AdvanceVirtualClock(16);
  player.DrawRaceInfo();
  // Only 16 ms passed, yet the rows are back at 124 and 149 at once.
  EXPECT_FLOAT_EQ(player.orderposy, 124);
  EXPECT_FLOAT_EQ(other.orderposy, 149);
}

TEST_F(RunningOrder, LapTimeRunsOnlyAfterTheStartLine) {
  TCar& player = AddShip(1000, 1000, 1);
  // A lapscomplete of -1 is before the start line. At 0, the lap time is GameTime minus
  // lapstarttime, here 5000 ms, and the lap text shows lapscomplete + 1 of the track's laps.
  player.lapscomplete = -1;
  player.lapstarttime = GameTime - 5000;
  player.DrawRaceInfo();
  EXPECT_EQ(ViewedSeat().hud.lapTimeText, "--:--:--");
  player.lapscomplete = 0;
  player.DrawRaceInfo();
  EXPECT_EQ(ViewedSeat().hud.lapTimeText, "00:05:000");
  EXPECT_EQ(ViewedSeat().hud.lapText, RaceHud.LapLabel + "1 / 3");
  // The other half of a split screen: a ship still behind the line shows no time, not the
  // time drawn just before for the other player.
  TCar& second = AddShip(900, 1000, 2);
  second.lapscomplete = 0;
  second.lapstarttime = 0;
  second.DrawRaceInfo();
  EXPECT_EQ(ViewedSeat().hud.lapTimeText, "--:--:--");
  player.lapscomplete = 3;
  player.damage = 0;
  player.dietime = GameTime;  // race over, results not yet due: the HUD still shows the last lap
  player.DrawRaceInfo();
  // With three laps done, the text stays at "3 / 3" instead of counting a fourth lap.
  EXPECT_EQ(ViewedSeat().hud.lapText, RaceHud.LapLabel + "3 / 3");
}

}  // namespace
