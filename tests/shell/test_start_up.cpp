/*
 * Tests how start-up chooses and prepares the save folder, then reads settings and credits. The
 * fixture points DataRoot at a temporary data folder and XDG_DATA_HOME into a temporary home,
 * restoring the variable afterwards. ChooseSaveFolder goes by the saveloc line of the data
 * folder's Engine.ini, else XDG_DATA_HOME. PrepareSaveFolder, run after SaveFolder is set, builds
 * the folders and default files, keeps existing ones, and returns 0 with an error text when it
 * cannot.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "built_in_files.h"
#include "platform/embedded_files.h"
#include "platform/file_system.h"
#include "core/credits.h"
#include "core/game_state.h"
#include "core/settings.h"
#include "core/settings_modes.h"
#include "shell/start_up.h"
#include "support/temp_folder.h"

namespace {

// A data folder with its own Engine.ini, and XDG_DATA_HOME pointing into a fresh folder.
class StartUpTest : public testing::Test {
 protected:
  void SetUp() override {
    DataRoot = data_.path();
    // An unset variable is saved as empty, which TearDown turns back into unsetenv.
    oldXdg_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", (home_ / "share").c_str(), 1);
    RegisterBuiltInFiles();
  }
  void TearDown() override {
    DataRoot.clear();
    SaveFolder.clear();
    if (oldXdg_.empty()) unsetenv("XDG_DATA_HOME"); else setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
  }
  void Engine(const std::string& text) { data_.Write("Settings/Engine.ini", text); }

  TempFolder data_, home_;
  std::string oldXdg_;
};

TEST_F(StartUpTest, ShortSaveLocationIsIgnored) {
  // Trimmed, " ab " is two characters, under four, so the folder falls back to
  // XDG_DATA_HOME/Quorvex/.
  Engine("saveloc= ab \n");
  EXPECT_EQ(ChooseSaveFolder(), home_ / "share/Quorvex/");
}

TEST_F(StartUpTest, SaveLocationOfFourOrMoreCharactersIsUsedAsWritten) {
  // The spaces around the value are trimmed; the path itself, trailing slash included, is kept as
  // written.
  Engine("saveloc=  /Srv/Games/Quorvex/  \n");
  EXPECT_EQ(ChooseSaveFolder(), "/Srv/Games/Quorvex/");
}

TEST_F(StartUpTest, FirstRunMakesTheFoldersAndTheDefaultSettings) {
  SaveFolder = ChooseSaveFolder();
  // ~/.local/share does not exist yet on a fresh account.
  ASSERT_EQ(FileType(home_ / "share"), 0);
  ASSERT_EQ(PrepareSaveFolder(), 1);
  // FileType reads 0 for nothing, 1 for a file and 2 for a folder, as the checks here use it.
  for (const char* sub : {"Settings", "Database", "Tracks"}) EXPECT_EQ(FileType(SaveFolder + sub), 2) << sub;
  EXPECT_EQ(FileType(SettingsPath()), 1);
  EXPECT_FLOAT_EQ(LoadVariable(SettingsPath(), "fullscreen", 0, 1), 1);
  // The database and track are only expected when the build embeds them.
  if (FindEmbeddedFile("Inc/QX.db")) {
    EXPECT_EQ(FileType(SaveFolder + "Database/QX.db"), 1);
  }
  if (FindEmbeddedFile("Inc/Tracks/Test_Track.trk")) {
    EXPECT_EQ(FileType(SaveFolder + "Tracks/Test_Track.trk"), 1);
  }
}

TEST_F(StartUpTest, ExistingSettingsAreKept) {
  SaveFolder = ChooseSaveFolder();
  // The CRLF ending checks that the existing file is kept byte for byte, not rewritten.
  home_.Write("share/Quorvex/Settings/Settings.ini", "screenw=1024\r\n");
  ASSERT_EQ(PrepareSaveFolder(), 1);
  EXPECT_EQ(home_.Read("share/Quorvex/Settings/Settings.ini"), "screenw=1024\r\n");
}

// The settings window writes Settings.ini after the start-up read it; what is read again
// after the window is what the game runs with, the detail as much as the screen.
TEST_F(StartUpTest, TheSettingsWindowsChoicesCountInTheSameSession) {
  SaveFolder = ChooseSaveFolder();
  ASSERT_EQ(PrepareSaveFolder(), 1);
  home_.Write("share/Quorvex/Settings/Settings.ini", "screenw=800\nscreenh=600\nfullscreen=0\ndetail=1\n");
  ReadTimingAndScreen();
  ASSERT_EQ(DetailLevel, 1);
  TModeList modes;
  modes.modes.push_back({TGraphicsMode{1024, 768, 32, 60}, "1024 x 768, 32-bit, 60 Hz"});
  TSettingsChoice choice;
  // Resolution 0 picks the only mode listed, so the next read must give a width of 1024.
  choice.resolution = 0;
  choice.detail = 0;
  ASSERT_EQ(SaveSettingsFromWindow(modes, {"en"}, choice), 1);
  ReadTimingAndScreen();
  EXPECT_EQ(DetailLevel, 0);
  EXPECT_EQ(ScreenW, 1024);
  // The screen and detail globals are put back so later tests start from the defaults.
  DetailLevel = 1;
  ScreenW = 800;
  ScreenH = 600;
  UpdateScreenOffsets();
}

TEST_F(StartUpTest, UnwritableSaveFolderIsReported) {
  // A file stands where a folder is needed, so the save folder cannot be created and 0 is
  // returned.
  home_.Write("blocked", "a file where the folder should be");
  SaveFolder = home_ / "blocked/Quorvex/";
  EXPECT_EQ(PrepareSaveFolder(), 0);
  EXPECT_NE(SaveFolderErrorText().find("Error 1: Unable to create save folder. Please go to "), std::string::npos);
}

TEST_F(StartUpTest, CreditsAreReadLineByLine) {
  ASSERT_EQ(LoadCredits(), 1);
  ASSERT_FALSE(CreditsLines.empty());
  EXPECT_EQ(CreditsLines.front(), "QUORVEX");
}

}  // namespace
