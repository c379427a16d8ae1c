// The game on its start screen for a test: a fresh save folder, the virtual clock, the
// headless drawing driver, the whole interface, and a robot that clicks through it. Play runs
// the menu loop until the robot's last click ends the game.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "race/race.h"
#include "race/seats.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "core/window_close.h"
#include "frontend/credits_ticker.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "menu_robot.h"
#include "platform/graphics.h"
#include "core/controls.h"
#include "race/car.h"
#include "race/race_hud.h"
#include "race/screen_message.h"
#include "shell/command_line.h"
#include "shell/game_setup.h"
#include "shell/menu_loop.h"
#include "shell/start_up.h"
#include "support/temp_folder.h"
#include "track/track.h"

inline kui_TTable* Table(const std::string& path) { return dynamic_cast<kui_TTable*>(kui_FindGadget(path)); }
inline std::string LabelText(const std::string& path) {
  auto* label = dynamic_cast<kui_TLabel*>(kui_FindGadget(path));
  return label ? label->gOrigText : std::string();
}

class GameScreens : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    DataRoot = std::string(QX_GAME_DIR) + "/";
    UseVirtualClock(0);
    SetHeadlessGraphics(true);
    CommandLineOptions options;
    options.headless = true;
    options.seed = 5;
    ASSERT_TRUE(StartUp(options));
    DbSetInt("options", "laps", 1, 1);
    ScreenW = 800;
    ScreenH = 600;
    ASSERT_TRUE(Graphics(ScreenW, ScreenH, 0, 60));
    UpdateScreenOffsets();
    ResetCreditsTicker();
    TScreenMessage::ClearAll();
    setup_ = std::make_unique<TGameSetup>("en");
    SetSeatHands(1, TSeatHands::Computer);
    SetSeatHands(2, TSeatHands::Computer);
  }
  void TearDown() override {
    ::Race().seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
    RacePlayers = 1;
    setup_.reset();
    EndGraphics();
    CloseGameDb();
    SetHeadlessGraphics(false);
    UseSystemClock();
    ClearWindowCloseRequest();
    DataRoot.clear();
    unsetenv("XDG_DATA_HOME");
  }

  // From the start screen to the ship table of a quick normal race on easy.
  void ToShipTable() {
    robot_.Click("pan_start/btn_quickrace");
    robot_.Click("pan_chooseracetype/btn_normalrace");
    robot_.Click("pan_choosedifficulty/btn_easy");
    robot_.WaitForScreen("screen_choosetrack");
    robot_.Click("pan_choosetrack/btn_ok");
    robot_.WaitForScreen("screen_chooseship");
  }
  // Race! and the shoot control held through the music's "Press Shoot" fade.
  void Race() {
    robot_.Click("pan_chooseship/btn_ok");
    robot_.HoldKeyUntil(Controls[kControlShoot], [] { return Track && Track->gridstarttime != 0; });
  }
  // The results screen is set at the first ship's lap; the player sees it once home.
  void WaitForResults() {
    robot_.Then([] { return RaceHud.ResultsShown; });
  }
  // After a race the title music fades in first; the interface is live once it has.
  void QuitGame() {
    robot_.WaitForScreen("screen_start");
    robot_.Wait(100);
    robot_.Click("pan_exitgame/btn_ExitGame");
  }
  // Runs the menu loop until the robot's last click ends it; the quit button closes the
  // database, so it is opened again for the checks.
  void Play() {
    RunMenuLoop();
    EXPECT_TRUE(robot_.Done()) << "the game ended with the robot at step " << robot_.stepsDone;
    EXPECT_LT(robot_.frames, robot_.limitFrames) << "the robot ran out of frames at step " << robot_.stepsDone
                                                 << " on " << kui_CurrentScreenName();
    OpenGameDb(SaveFolder + "Database/QX.db");
  }
  TempFolder home_;
  std::unique_ptr<TGameSetup> setup_;
  TMenuRobot robot_;
};
