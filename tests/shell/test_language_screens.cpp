// Every screen of the skin in every language, shot at 800 x 600 by the built game's
// --show-screen, the way a person checks a translation: the pictures stay in the build folder
// (language-shots/LANG/SCREEN.png) to be looked at, and each must have opened and been taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/pixmap.h"
#include "support/run_game.h"

namespace {

const char* const kScreens[] = {
    "screen_settings",       "screen_start",       "screen_chooseracetype", "screen_choosedifficulty",
    "screen_choosetrack",    "screen_choosetournament", "screen_chooseship", "screen_racepaused",
    "screen_raceinfo",       "screen_tournamentinfo",   "screen_editor",     "screen_options",
    "screen_leaderboards",   "screen_achievements",     "screen_replays",    "messagebox"};

class LanguageScreensTest : public testing::TestWithParam<const char*> {};

TEST_P(LanguageScreensTest, EveryScreenOpensAndIsShotAt800x600) {
  const std::string folder = std::string(QX_SHOTS_DIR) + "/" + GetParam() + "/";
  std::filesystem::create_directories(folder);
  TempFolder home;
  for (const char* screen : kScreens) {
    const std::string shot = folder + screen + ".png";
    std::filesystem::remove(shot);
    const RunResult run = RunGame(std::string("--show-screen ") + screen + " --lang " + GetParam() +
                                      " --screenshot-after 200 '" + shot + "'",
                                  home);
    if (run.status == 1 && run.output.find("cannot open") != std::string::npos) GTEST_SKIP() << "no display";
    ASSERT_EQ(run.status, 0) << screen << ": " << run.output;
    const PixmapPtr picture = LoadPixmap(shot);
    ASSERT_TRUE(picture) << shot;
    // The settings window has its own size; every other screen fills the game's smallest window.
    const bool settings = std::string(screen) == "screen_settings";
    EXPECT_EQ(picture->width, settings ? 600 : 800) << screen;
    EXPECT_EQ(picture->height, settings ? 400 : 600) << screen;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreensTest, testing::Values("en", "de", "fr", "es", "it", "pl", "pt", "ru"));

}  // namespace
