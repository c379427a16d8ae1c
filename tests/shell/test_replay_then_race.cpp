// Watching a replay and then racing, through the menus as a player goes: a race of each kind
// is raced, its replay watched from the replays screen and left with Escape twice, and the
// next quick race must be the game's own again: every unlocked ship on the ship table without
// a padlock, the whole field on the grid, the player's ship under the player's seat.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/game_db.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "game_screens_fixture.h"
#include "menu_robot.h"
#include "progress/ship_roster.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_hud.h"
#include "race/seats.h"
#include "platform/input_events.h"
#include "track/track.h"

namespace {

constexpr int kEnter = 13, kEscape = 27;

struct TKind {
  const char* name;
  const char* button;
  int type;
};

class ReplayThenRace : public GameScreens, public testing::WithParamInterface<TKind> {
 protected:
  // The race of the kind from the start screen to its results; a time trial is left from the
  // pause screen once a lap is done, as it has no end of its own.
  void RaceTheKind() {
    const TKind kind = GetParam();
    robot_.Click("pan_start/btn_quickrace");
    robot_.Click(std::string("pan_chooseracetype/") + kind.button);
    if (kind.type != kRaceTimeTrial) robot_.Click("pan_choosedifficulty/btn_easy");
    robot_.WaitForScreen("screen_choosetrack");
    robot_.Click("pan_choosetrack/btn_ok");
    robot_.WaitForScreen("screen_chooseship");
    Race();
    if (kind.type == kRaceTimeTrial) {
      robot_.Then([] {
        const TCar* player = TCar::SelectPlayerCar();
        return player && player->lapscomplete >= 1;
      });
      robot_.PressKey(kEscape);
      robot_.WaitForScreen("screen_racepaused");
      robot_.Click("pan_racepaused/btn_quit");
    }
    WaitForResults();
    robot_.Click("pan_raceinfo/btn_continue");
    ToStartScreen();
  }

  // A key held about 100 ms, as a person presses it.
  void HoldKey(int code) {
    auto frames = std::make_shared<int>(0);
    robot_.HoldKeyUntil(code, [frames] { return ++*frames > TMenuRobot::kHoldFrames; });
  }

  // Back on the start screen, the race's own notice (won, eliminated) read and answered with
  // Enter as it comes.
  void ToStartScreen() {
    auto frames = std::make_shared<int>(0);
    robot_.Then([frames] {
      if (MessageBoxOpen && ++*frames % 30 == 0) {
        EmitInputEvent({kEventKeyDown, kEnter, 0, 0});
        EmitInputEvent({kEventKeyUp, kEnter, 0, 0});
      }
      return !MessageBoxOpen && kui_CurrentScreenName() == "screen_start";
    });
    robot_.Wait(100);
  }

  // The newest replay watched for two seconds and left: Escape ends the watching, Escape
  // again leaves the replays screen.
  void WatchTheNewestReplay() {
    robot_.Click("pan_start/btn_replays");
    robot_.WaitForScreen("screen_replays");
    robot_.ClickTableRow("pan_replays/tbl_replays", 0);
    robot_.Click("pan_replays/btn_watch");
    robot_.Wait(120);
    HoldKey(kEscape);
    robot_.WaitForScreen("screen_replays");
    robot_.Wait(30);
    HoldKey(kEscape);
    robot_.WaitForScreen("screen_start");
    robot_.Wait(30);
  }
};

TEST_P(ReplayThenRace, TheNextRaceIsTheGamesOwn) {
  // A record nobody beats, so that no name is asked for.
  GameDb->Query("INSERT INTO records VALUES('Test_Track', 1000, 'Ace')");
  RaceTheKind();
  WatchTheNewestReplay();
  robot_.Click("pan_start/btn_quickrace");
  robot_.Click("pan_chooseracetype/btn_normalrace");
  robot_.Click("pan_choosedifficulty/btn_easy");
  robot_.WaitForScreen("screen_choosetrack");
  robot_.Click("pan_choosetrack/btn_ok");
  robot_.WaitForScreen("screen_chooseship");
  std::vector<int> wrongPadlocks;
  robot_.Then([&wrongPadlocks] {
    const kui_TTable* ships = Table("pan_chooseship/tbl_ships");
    for (int row = 0; ships && row < ships->CountItems(); ++row) {
      const bool padlock = ships->GetImage(row, 0) == ImgPadLock.get();
      if (padlock != (ShipLocked(row + 1) == 1)) wrongPadlocks.push_back(row + 1);
    }
    return true;
  });
  Race();
  int field = 0;
  bool playerSeated = false;
  std::array<TSeatHands, kSeatCount> hands{};
  robot_.Then([&] {
    if (!Track || Track->racestatus != 1) return false;
    field = static_cast<int>(TCar::list().size());
    const TCar* player = TCar::SelectPlayerCar();
    playerSeated = player && SeatShip(::Race().seats[0]) == player;
    hands = AllSeatHands();
    return true;
  });
  WaitForResults();
  robot_.Click("pan_raceinfo/btn_continue");
  ToStartScreen();
  robot_.Click("pan_exitgame/btn_ExitGame");
  Play();
  EXPECT_TRUE(wrongPadlocks.empty()) << "ships shown locked or unlocked wrongly, the first: " << wrongPadlocks[0];
  EXPECT_EQ(field, 12) << "the whole field races";
  EXPECT_TRUE(playerSeated);
  EXPECT_EQ(hands[0], TSeatHands::Computer) << "the seat's hands are the test's own again, not the replay's";
  EXPECT_EQ(RaceType, kRaceNormal);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ReplayThenRace,
                         testing::Values(TKind{"Normal", "btn_normalrace", kRaceNormal},
                                         TKind{"Eliminator", "btn_eliminator", kRaceEliminator},
                                         TKind{"Survival", "btn_survival", kRaceSurvival},
                                         TKind{"TimeTrial", "btn_timetrial", kRaceTimeTrial}),
                         [](const testing::TestParamInfo<TKind>& kind) { return std::string(kind.param.name); });

}  // namespace
