// The time trial in-process: the player's ship alone on a track without weapon pads, each
// better lap kept as the ghost (in memory and in the save folder), the gap told at the lines,
// and the whole field back for the next race.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/game_db.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/graphics.h"
#include "progress/ghost_library.h"
#include "locale/locale.h"
#include "race/car.h"
#include "race/format_time.h"
#include "race/race_control.h"
#include "race/scripted_driver.h"
#include "race/weapon_pickup.h"
#include "shell/command_line.h"
#include "shell/race_session.h"
#include "shell/race_start.h"
#include "shell/replay_recorder.h"
#include "shell/start_up.h"
#include "shell/time_trial.h"
#include "headless_game_fixture.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

class TimeTrial : public HeadlessGame {
 protected:
  void SetUp() override {
    StartGame(9);
    RaceOptions race;
    race.track = "Test_Track";
    race.ship = 6;
    race.type = kRaceTimeTrial;
    ASSERT_TRUE(PrepareRace(race));
  }

  // A steady player drives until the laps are done; the trial notes every step.
  void Drive(TTimeTrial& trial, int laps) {
    TScriptedDriver driver(TDriverKind::Steady, 3);
    SetControlSource(&driver);
    const TStepTapScope tap(&trial);
    const TCar* player = TCar::SelectPlayerCar();
    for (int step = 0; step < 200000 && player->lapscomplete < laps; ++step) {
      driver.Think();
      StepRaceHeadless();
    }
    // The trial notes a lap at the step after it: the last one too.
    StepRaceHeadless();
    SetControlSource(nullptr);
  }
};

}  // namespace

TEST_F(TimeTrial, TheShipIsAloneOnATrackWithoutWeaponPads) {
  ASSERT_EQ(TCar::list().size(), 1u);
  EXPECT_EQ(TCar::list()[0]->id, 6);
  EXPECT_TRUE(std::none_of(Track->l_objects.begin(), Track->l_objects.end(),
                           [](const TTileData& object) { return object.id == kWeaponPad; }));
  EXPECT_GT(Track->totallaps, 50) << "laps until the player leaves";
  TCar::RaceAllShips();
  EXPECT_EQ(TCar::list().size(), 12u);
}

TEST_F(TimeTrial, TheBestLapBecomesTheGhostAndTheNextLapsAreTimedAgainstIt) {
  TTimeTrial trial;
  EXPECT_FALSE(trial.Ghost());
  Drive(trial, 3);
  const TCar* player = TCar::SelectPlayerCar();
  ASSERT_GE(player->lapscomplete, 3);
  ASSERT_TRUE(trial.Ghost());
  const TGhostLap& ghost = *trial.Ghost();
  EXPECT_EQ(ghost.laptime, player->bestlaptime);
  EXPECT_EQ(ghost.ship, 6);
  EXPECT_NEAR(static_cast<double>(ghost.path.size()), ghost.laptime / UpdateInterval, 3.0);
  EXPECT_EQ(ghost.splits.size(), Track->l_waylines.size() - 1) << "a time at every line after the start";
  EXPECT_TRUE(std::is_sorted(ghost.splits.begin(), ghost.splits.end()));
  EXPECT_GE(trial.GapShownAt(), 0) << "the later laps were timed against the ghost";

  // The save folder keeps it for the next time trial on this very track file.
  const auto kept = LoadGhost("Test_Track", TrackFileChecksum("Test_Track"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->laptime, ghost.laptime);
  EXPECT_FALSE(LoadGhost("Test_Track", std::string(64, '0'))) << "a changed track has no ghost";
  TTimeTrial next;
  ASSERT_TRUE(next.Ghost());
  EXPECT_EQ(next.Ghost()->laptime, ghost.laptime);
}

TEST_F(TimeTrial, RacingASlowerGhostFromTheBoardKeepsOnesOwnFasterOne) {
  TGhostLap own;
  own.track = "Test_Track";
  own.trackChecksum = TrackFileChecksum("Test_Track");
  own.ship = 6;
  own.laptime = 1000;
  own.path = {TGhostPoint{0, 0, 0}};
  ASSERT_TRUE(SaveGhost(own));
  TGhostLap slow = own;
  slow.laptime = 600000;
  slow.driver = "ann";
  TTimeTrial trial(slow);
  Drive(trial, 2);
  ASSERT_TRUE(trial.Ghost());
  EXPECT_LT(trial.Ghost()->laptime, 600000) << "the lap that beat the raced ghost is raced next";
  EXPECT_EQ(LoadGhost("Test_Track", own.trackChecksum)->laptime, 1000) << "one's own faster ghost stays kept";
}

// Left from the pause screen, a trial's results show the time of its laps and its best lap,
// and keep them while the ship is driven home over the line once more.
TEST_F(TimeTrial, TheResultsShowTheTimeOfTheLapsAndTheBestLap) {
  TTimeTrial trial;
  Drive(trial, 2);
  const TCar* player = TCar::SelectPlayerCar();
  const int lapsTime = player->lapstarttime - Track->racestarttime;
  EndTimeTrial();
  const int lineCrossed = player->lapstarttime;
  for (int step = 0; step < 20000 && player->lapstarttime == lineCrossed; ++step) StepRaceHeadless();
  ASSERT_NE(player->lapstarttime, lineCrossed) << "driven home over the line";
  const RaceResultRow row = RaceResultRows().front();
  EXPECT_EQ(row.time, FormatTime(lapsTime, 0));
  EXPECT_EQ(row.bestlap, FormatTime(player->bestlaptime, 0));
  EXPECT_NE(row.bestlap, FormatTime(0, 0));
  EXPECT_EQ(row.laps, 2);
}

// A trial destroyed reads so, with the laps it made and its best lap; one left before its
// first lap has no time, even once the drive home crosses the line.
TEST_F(TimeTrial, ADestroyedTrialAndOneWithoutALapReadSensibly) {
  TTimeTrial trial;
  Drive(trial, 1);
  TCar* player = TCar::SelectPlayerCar();
  player->AddDamage(100, 1, "wall");
  RaceResultRow row = RaceResultRows().front();
  EXPECT_EQ(row.time, TLocale::getText("Destroyed"));
  EXPECT_EQ(row.bestlap, FormatTime(player->bestlaptime, 0));
  EXPECT_EQ(row.laps, 1);

  RaceOptions race;
  race.track = "Test_Track";
  race.ship = 6;
  race.type = kRaceTimeTrial;
  ASSERT_TRUE(PrepareRace(race));
  player = TCar::SelectPlayerCar();
  TTimeTrial second;
  Drive(second, 0);  // over the start line, no lap yet
  EndTimeTrial();
  const int lineCrossed = player->lapstarttime;
  for (int step = 0; step < 20000 && player->lapstarttime == lineCrossed; ++step) StepRaceHeadless();
  ASSERT_NE(player->lapstarttime, lineCrossed) << "driven home over the line";
  row = RaceResultRows().front();
  EXPECT_EQ(row.time, FormatTime(0, 0)) << "no lap, no time";
  EXPECT_EQ(row.bestlap, FormatTime(0, 0));
  EXPECT_EQ(row.laps, 0);
}

TEST_F(TimeTrial, ABrokenGhostFileIsNoGhost) {
  home_.Write("Quorvex/Ghosts/Test_Track.qxg", "QXGH\x01\x00 cut");
  TTimeTrial trial;
  EXPECT_FALSE(trial.Ghost());
  EXPECT_EQ(FileType(GhostPath("Test_Track")), 1) << "left for the player, not removed";
}

TEST(GapText, SecondsAndHundredthsWithTheSign) {
  EXPECT_EQ(GapText(420), "+0.42");
  EXPECT_EQ(GapText(-1100), "-1.10");
  EXPECT_EQ(GapText(12345), "+12.34");
}
