// Runs the built game the way a player or a script does, and checks what it says and stores.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/run_game.h"

namespace {

// Headless program runs never open a window; offscreen keeps SDL off any display.
RunResult RunHeadless(const std::string& args, const TempFolder& home) {
  return RunGame(args, home, "SDL_VIDEODRIVER=offscreen");
}

TEST(Program, VersionAndHelp) {
  TempFolder home;
  const RunResult version = RunHeadless("--version", home);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "Quorvex v1.11\n");
  const RunResult help = RunHeadless("--help", home);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST(Program, BadOptionsExitWithStatusTwo) {
  TempFolder home;
  for (const char* args : {"--nope", "--seed banana"}) {
    const RunResult run = RunHeadless(args, home);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.output.rfind("quorvex: ", 0), 0u) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  }
}

TEST(Program, FirstStartPreparesTheSaveFolderAndEndsCleanly) {
  TempFolder home;
  const RunResult run = RunHeadless("--headless --seed 1", home);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(home.Read("Quorvex/Settings/Settings.ini").rfind("screenw=800\r\n", 0), 0u);
}

TEST(Program, DebugSettingWritesTheLog) {
  TempFolder home;
  home.Write("Quorvex/Settings/Settings.ini", "debug=1\r\n");
  const RunResult run = RunHeadless("--headless", home);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Logging started"), std::string::npos);
  EXPECT_NE(run.output.find("End Program"), std::string::npos);
}

TEST(Program, RunsWithoutEngineIniOnTheRangeMinimums) {
  TempFolder home, data;
  // The program beside an empty data folder: no Settings/Engine.ini at all.
  const std::string link = data / "Quorvex";
  ASSERT_EQ(symlink(QX_GAME_DIR "/Quorvex", link.c_str()), 0);
  ASSERT_EQ(symlink(QX_GAME_DIR "/Languages", (data / "Languages").c_str()), 0);
  home.Write("Quorvex/Settings/Settings.ini", "debug=1\r\n");
  const RunResult run = RunGameIn(data.path(), "--headless", home, "SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("End Program"), std::string::npos) << run.output;
}

// Every text comes from the language file: without it the run ends at once, saying why.
TEST(Program, AMissingLanguageFileEndsTheRunWithItsError) {
  TempFolder home, data;
  // A copy, not a link: the game also looks beside the program itself, and a link's program
  // lies beside the whole data of the build. Its libraries are linked in beside it.
  std::filesystem::copy_file(QX_GAME_DIR "/Quorvex", data / "Quorvex");
  for (const char* library : {"liborvelink.so", "libsteam_api.so"}) {
    ASSERT_EQ(symlink((std::string(QX_GAME_DIR "/") + library).c_str(), (data / library).c_str()), 0);
  }
  const RunResult run = RunGameIn(data.path(), "--race Ruze --headless", home, "SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("blf file 'Languages/QX.blf' not found"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Place"), std::string::npos) << "no race was run";
}

}  // namespace
