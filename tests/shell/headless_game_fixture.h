// The game started up in-process as a headless run does: a save folder of the test's own, the
// data beside the built program, the virtual clock and no window; everything let go after.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/controls.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "race/race.h"
#include "shell/command_line.h"
#include "shell/race_session.h"
#include "shell/start_up.h"
#include "support/temp_folder.h"
#include "track/track.h"

class HeadlessGame : public testing::Test {
 protected:
  void StartGame(uint64_t seed) {
    CommandLineOptions options;
    options.seed = seed;
    StartGame(options);
  }
  // Started as a headless run with these options.
  void StartGame(CommandLineOptions options) {
    setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    DataRoot = std::string(QX_GAME_DIR) + "/";
    UseVirtualClock(0);
    SetHeadlessGraphics(true);
    options.headless = true;
    ASSERT_TRUE(StartUp(options));
  }
  void TearDown() override {
    Race().taps.clear();
    SetControlSource(nullptr);
    TCar::ClearAll();
    Track.reset();
    CloseGameDb();
    SetHeadlessGraphics(false);
    UseSystemClock();
    DataRoot.clear();
    unsetenv("XDG_DATA_HOME");
  }

  TempFolder home_;
};
