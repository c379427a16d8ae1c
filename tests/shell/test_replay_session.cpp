// A recorded race in-process: frames that fall unevenly (a slow frame, several steps at once)
// make the same race as the replay run one step at a time, and the race put back after
// watching is the race as it was, ship for ship.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <tuple>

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

// A race in a window as the clock sees it: frames of uneven length, so a pass runs no step,
// one, or several; a scripted player at the controls.
class UnevenFramesClient : public RaceEngineClient {
 public:
  UnevenFramesClient(TScriptedDriver& driver, int stopAfterSteps) : driver_(driver), stopAfter_(stopAfterSteps) {}
  void Step() override {
    driver_.Think();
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

class ReplaySession : public HeadlessGame {
 protected:
  void SetUp() override { StartGame(5); }

  // Races on Ruze with a novice at the controls until stopAfterSteps, recording; the replay.
  TReplay RecordRace(int stopAfterSteps) {
    RaceOptions race;
    race.track = "Ruze";
    race.ship = 4;
    race.laps = 2;
    EXPECT_TRUE(PrepareRace(race));
    TScriptedDriver driver(TDriverKind::Novice, 17);
    SetControlSource(&driver);
    RaceRecorder().Begin();
    {
      const TRecordingTap tap(&RaceRecorder());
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
