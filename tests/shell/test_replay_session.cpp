// A recorded race in-process: frames that fall unevenly (a slow frame, several steps at once)
// make the same race as the replay run one step at a time, and the race put back after
// watching is the race as it was, ship for ship.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "race/screen_message.h"
#include "shell/replay_scrub.h"
#include "race/race.h"
#include "race/race_state.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "race/race_control.h"
#include "race/race_hooks.h"
#include "race/scripted_driver.h"
#include "shell/command_line.h"
#include "shell/race_engine.h"
#include "shell/race_session.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "shell/start_up.h"
#include "headless_game_fixture.h"
#include "track/track.h"

namespace {

// Everything of a ship the race decides.
using ShipState = std::tuple<float, float, float, float, int, int, int, int>;

std::map<int, ShipState> Ships() {
  std::map<int, ShipState> ships;
  for (const TCar* s : TCar::list()) {
    ships[s->id] = {s->x, s->y, s->direction, s->damage, s->lapscomplete, s->bestlaptime, s->racefinishtime, s->position};
  }
  return ships;
}

// The step count of the race being recorded, for player 2's pattern below.
int& TwoSeatsStep() {
  static int step = 0;
  return step;
}

// A race in a window as the clock sees it: frames of uneven length, so a pass runs no step,
// one, or several; a scripted player at the controls.
class UnevenFramesClient : public RaceEngineClient {
 public:
  UnevenFramesClient(TScriptedDriver& driver, int stopAfterSteps) : driver_(driver), stopAfter_(stopAfterSteps) {}
  void Step() override {
    driver_.Think();
    ++TwoSeatsStep();
    StepRace();
    ++steps_;
  }
  int ProcessEvents() override { return steps_ >= stopAfter_ || AllShipsDone() ? 1 : 0; }
  void CheckInput() override {}
  void Render(float) override {
    static constexpr std::array<int, 7> kFrames = {5, 41, 16, 90, 3, 33, 17};
    AdvanceVirtualClock(kFrames[frame_++ % kFrames.size()]);
  }

 private:
  TScriptedDriver& driver_;
  int stopAfter_;
  int steps_ = 0;
  size_t frame_ = 0;
};

// Both seats taken: player 1 by the scripted novice, player 2 by a pattern of its own (full
// throttle, weaving left and right, a shot now and then), so each ship goes its own way.
class TwoSeats : public TControlSource {
 public:
  explicit TwoSeats(const TScriptedDriver& first) : first_(first) {}
  int Down(int control, int player) const override {
    if (player == 1) return first_.Down(control, 1);
    const int phase = (TwoSeatsStep() / 45) % 4;
    switch (control) {
      case kControlAccelerate: return 1;
      case kControlLeft: return phase == 1 ? 1 : 0;
      case kControlRight: return phase == 3 ? 1 : 0;
      case kControlShoot: return TwoSeatsStep() % 200 < 3 ? 1 : 0;
      default: return 0;
    }
  }
  bool Holds(int player) const override { return player == 1 || player == 2; }

 private:
  const TScriptedDriver& first_;
};

class ReplaySession : public HeadlessGame {
 protected:
  void SetUp() override { StartGame(5); }

  // Races on Ruze with a novice at the controls until stopAfterSteps, recording; the replay.
  // With a second ship, player 2 drives it by the pattern of TwoSeats.
  TReplay RecordRace(int stopAfterSteps, int secondShip = 0) {
    RaceOptions race;
    race.track = "Ruze";
    race.ship = 4;
    race.ship2 = secondShip;
    race.laps = 2;
    EXPECT_TRUE(PrepareRace(race));
    TScriptedDriver driver(TDriverKind::Novice, 17);
    const TwoSeats seats(driver);
    TwoSeatsStep() = 0;
    SetControlSource(secondShip ? static_cast<const TControlSource*>(&seats) : &driver);
    RaceRecorder().Begin();
    {
      const TStepTapScope tap(&RaceRecorder());
      UnevenFramesClient client(driver, stopAfterSteps);
      RaceEngine(client);
    }
    SetControlSource(nullptr);
    RaceRecorder().Stop();
    return RaceRecorder().Take(TReplayEnding::Finished);
  }

};

}  // namespace

TEST_F(ReplaySession, UnevenFramesMakeTheSameRaceAsItsReplay) {
  const TReplay replay = RecordRace(1 << 30);
  ASSERT_TRUE(AllShipsDone()) << "the race ran to its end";
  const auto raced = Ships();
  EXPECT_EQ(ReplayMismatch(replay), "");
  ASSERT_TRUE(RerunRace(replay));
  EXPECT_EQ(Ships(), raced);
  EXPECT_TRUE(AllShipsDone());
}

// Player 2's controls are recorded beside player 1's: the race of two runs again exactly.
TEST_F(ReplaySession, ARaceOfTwoRunsAgainShipForShip) {
  const TReplay replay = RecordRace(2500, 9);
  ASSERT_EQ(replay.PlayerShip(2), 9);
  const TCar* second = TCar::SelectPlayerCar(2);
  ASSERT_NE(second, nullptr);
  for (const TReplayShip& grid : replay.ships) {
    if (grid.id == 9) {
      EXPECT_GT(std::hypot(second->x - grid.x, second->y - grid.y), 1000.0f) << "player 2 drove off";
    }
  }
  const auto raced = Ships();
  ASSERT_TRUE(RerunRace(replay));
  EXPECT_EQ(Ships(), raced);
  // Without player 2's record the same race is another one.
  TReplay firstOnly = replay;
  firstOnly.controls2.Clear();
  ASSERT_TRUE(RerunRace(firstOnly));
  EXPECT_NE(Ships()[9], raced.at(9));
}

TEST_F(ReplaySession, TheRacePutBackAfterWatchingIsTheRaceAsItWas) {
  // Paused in the first lap with the field in a bunch, watched, put back.
  const TReplay soFar = RecordRace(1500);
  const auto paused = Ships();
  const int clock = GameTime;
  ASSERT_TRUE(RerunRace(soFar));
  EXPECT_EQ(Ships(), paused);
  EXPECT_EQ(GameTime, clock);
  EXPECT_EQ(Track->racestatus, 1);
}

// A replay is watched, not chosen: the race takes the replay's settings, and the menus' choice
// for the next race stays as the player left it.
TEST_F(ReplaySession, WatchingLeavesThePlayersChoiceOfRaceAlone) {
  const TReplay replay = RecordRace(600);
  RaceType = kRaceEliminator;
  Difficulty = kDifficultyEasy;
  LapCount = 5;
  ASSERT_TRUE(PrepareReplayRace(replay));
  EXPECT_EQ(Race().settings.type, replay.raceType);
  EXPECT_EQ(Race().settings.laps, replay.laps);
  EXPECT_EQ(RaceType, kRaceEliminator);
  EXPECT_EQ(Difficulty, kDifficultyEasy);
  EXPECT_EQ(LapCount, 5);
}

// Jumping about a watched race of two: back, on past what was watched, and back to the grid,
// each lands on the race exactly as it stood at that update, and plays on from there as the
// race did.
TEST_F(ReplaySession, JumpsLandOnTheRaceAsItStoodThere) {
  const TReplay replay = RecordRace(3000, 9);
  const TQuietRaceHooks quiet(false);
  ASSERT_TRUE(PrepareReplayRace(replay));
  TReplayPlayback playback(replay);
  TReplayScrubber scrubber(playback);
  std::map<uint32_t, uint64_t> hashes;
  hashes[0] = HashRace(Race());
  for (int step = 0; step < 1200; ++step) {
    StepRace();
    scrubber.Note();
    hashes[playback.Done()] = HashRace(Race());
  }
  EXPECT_GT(scrubber.SavedRaces(), 5u);
  const uint32_t tenSeconds = uint32_t(10000 / UpdateInterval);
  scrubber.JumpBy(-10000);
  EXPECT_EQ(playback.Done(), 1200 - tenSeconds);
  EXPECT_EQ(HashRace(Race()), hashes[playback.Done()]);
  scrubber.JumpTo(0);
  EXPECT_EQ(playback.Done(), 0u);
  EXPECT_EQ(HashRace(Race()), hashes[0]);
  // On from the grid past everything watched so far, then one step as the race stepped.
  scrubber.JumpTo(1000);
  EXPECT_EQ(HashRace(Race()), hashes[1000]);
  scrubber.JumpBy(2 * 10000);
  const uint32_t at = playback.Done();
  EXPECT_EQ(at, 1000 + 2 * tenSeconds);
  StepRace();
  const uint64_t afterJump = HashRace(Race());
  scrubber.JumpTo(0);
  scrubber.JumpTo(at);
  StepRace();
  EXPECT_EQ(HashRace(Race()), afterJump);
  EXPECT_TRUE(TScreenMessage::list().empty()) << "nothing of what a jump passed is shown";
  // The end is as far as a jump goes.
  scrubber.JumpBy(1000000);
  EXPECT_TRUE(playback.Over());
}

// The track's record is the save folder's, not the race's: a jump back shows the record as
// it stood there, not one set by a lap the jump went back over.
TEST_F(ReplaySession, AJumpBackShowsTheRecordAsItStoodThere) {
  const TReplay replay = RecordRace(600, 9);
  const TQuietRaceHooks quiet(false);
  ASSERT_TRUE(PrepareReplayRace(replay));
  Track->laprecord = 40000;
  Track->lapholder = "Old";
  TReplayPlayback playback(replay);
  TReplayScrubber scrubber(playback);
  for (int step = 0; step < 300; ++step) {
    StepRace();
    scrubber.Note();
  }
  // As a lap of the replay beating it would have.
  Track->laprecord = 35000;
  Track->lapholder = "New";
  scrubber.JumpTo(0);
  EXPECT_EQ(Track->laprecord, 40000);
  EXPECT_EQ(Track->lapholder, "Old");
}
