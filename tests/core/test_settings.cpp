/*
 * Checks reading and writing of the settings file under SaveFolder: LoadVariable's key matching,
 * parsing and clamping; how the text readers handle case; logging of absent files and keys; the
 * default file; and rewrites that go through a .new file, so that a failed write leaves the old
 * file in place. Each test points SaveFolder at its own temporary folder and captures the log.
 */
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/settings.h"
#include "support/temp_folder.h"

namespace {

// Settings files in a folder of their own, with the log captured.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tests read and write Settings/Settings.ini through SettingsPath(), so pointing
    // SaveFolder here keeps every file they touch inside the temporary folder.
    SaveFolder = folder_.path();
    SetLogFilePath(folder_ / "test.log");
    SetLogging(1, [this](const std::string& text) { log_ += text; });
  }
  void TearDown() override {
    SetLogging(0);
    CloseLogFile();
    SaveFolder.clear();
  }
  // Writes the given bytes as Settings/Settings.ini and returns that file's path, which the
  // readers are then given.
  std::string Write(const std::string& bytes) {
    folder_.Write("Settings/Settings.ini", bytes);
    return SettingsPath();
  }
  TempFolder folder_;
  std::string log_;
};

// name becomes the test's name; file holds the settings text, key is the key looked up, and the
// result is clamped to the range min to max.
struct NumberCase {
  const char* name;
  const char* file;
  const char* key;
  float min, max, expected;
};

class LoadVariableTable : public SettingsTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(LoadVariableTable, ReadsMatchesAndClamps) {
  const NumberCase& c = GetParam();
  EXPECT_FLOAT_EQ(LoadVariable(Write(c.file), c.key, c.min, c.max), c.expected);
}

// A key matches any line that starts with it, ignoring case, and the last such line wins. A
// missing value, or one that is not a finite number, reads as 0 before clamping, and text after a
// number is ignored.
INSTANTIATE_TEST_SUITE_P(
    Settings, LoadVariableTable,
    testing::Values(
        NumberCase{"PlainValue", "screenw=1024\r\n", "screenw", 800, 12000, 1024},
        NumberCase{"KeyIsCaseInsensitive", "screenw=1280\n", "screenW", 800, 12000, 1280},
        NumberCase{"LineIsCaseInsensitive", "ScreenW=1280\n", "screenw", 800, 12000, 1280},
        // A longer key matches by prefix; "dth=1024" is not a number, so the minimum.
        NumberCase{"PrefixMatchOfALongerKey", "screenwidth=1024\n", "screenw", 800, 12000, 800},
        NumberCase{"LastMatchingLineWins", "debug=0\ndebug=1\n", "debug", 0, 1, 1},
        NumberCase{"LastLineWithoutLineEnd", "detail=0\ndebug=1", "debug", 0, 1, 1},
        NumberCase{"AboveRangeClampsToMax", "hertz=5000\n", "hertz", 0, 1000, 1000},
        NumberCase{"BelowRangeClampsToMin", "bitdepth=8\n", "bitdepth", 16, 32, 16},
        NumberCase{"FractionsKept", "panalpha=0.85\n", "panalpha", 0, 1, 0.85f},
        NumberCase{"NegativeNumbers", "drift=-0.5\n", "drift", -1, 1, -0.5f},
        NumberCase{"GarbageIsZeroThenClamped", "updatespersecond=fast\n", "updatespersecond", 10, 120, 10},
        NumberCase{"NanIsNotANumber", "gamespeed=nan\n", "gamespeed", 10, 100, 10},
        NumberCase{"InfinityIsNotANumber", "gamespeed=inf\n", "gamespeed", 10, 100, 10},
        NumberCase{"TrailingTextIgnored", "numstars=40 stars\n", "numstars", 1, 100, 40},
        NumberCase{"KeyWithoutValue", "numstars\n", "numstars", 1, 100, 1},
        NumberCase{"MissingKeyGivesMinimum", "screenh=768\n", "screenw", 800, 12000, 800}),
    [](const testing::TestParamInfo<NumberCase>& c) { return c.param.name; });

// Text values are lower-cased in full, hex colours included.
TEST_F(SettingsTest, TextValuesComeBackLowerCased) {
  EXPECT_EQ(LoadTextVariable(Write("Language=DE\n"), "language"), "de");
  EXPECT_EQ(LoadTextVariable(Write("colpanel=$FF00AAFF\n"), "colpanel"), "$ff00aaff");
}

// Spaces on either side of the value are kept.
TEST_F(SettingsTest, TextValuesAreNotTrimmed) {
  EXPECT_EQ(LoadTextVariable(Write("saveloc= /tmp/x/ \n"), "saveloc"), " /tmp/x/ ");
}

TEST_F(SettingsTest, KeepCaseVariantKeepsPathsIntact) {
  EXPECT_EQ(LoadTextVariableKeepCase(Write("SaveLoc=/home/Me/Games/\n"), "saveloc"), "/home/Me/Games/");
}

// The defaults are the minimum and an empty string, and the log names both the variable being read
// and the file that could not be opened.
TEST_F(SettingsTest, MissingFileGivesDefaultsAndSaysSo) {
  const std::string path = folder_ / "Settings/Absent.ini";
  EXPECT_FLOAT_EQ(LoadVariable(path, "maxparticles", 100, 10000), 100);
  EXPECT_EQ(LoadTextVariable(path, "language"), "");
  EXPECT_NE(log_.find("Load variable: maxparticles\r\n"), std::string::npos);
  EXPECT_NE(log_.find("Could not open file: " + path + ": maxparticles\r\n"), std::string::npos);
}

TEST_F(SettingsTest, MissingKeyIsLogged) {
  LoadVariable(Write("a=1\n"), "comspeed_easy", 500, 10000);
  EXPECT_NE(log_.find("Could not load variable: comspeed_easy\r\n"), std::string::npos);
}

// Eight lines with CR LF endings, and no .new file is left behind after the write.
TEST_F(SettingsTest, DefaultSettingsFileHasTheDefaultLines) {
  CreateDir(folder_ / "Settings");
  ASSERT_EQ(WriteDefaultSettings(), 1);
  EXPECT_EQ(folder_.Read("Settings/Settings.ini"),
            "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\n"
            "language=en\r\ndetail=1\r\ndebug=0\r\n");
  EXPECT_EQ(FileType(folder_ / "Settings/Settings.ini.new"), 0);
}

// Without a Settings folder the write fails, returns 0 and creates no file.
TEST_F(SettingsTest, DefaultSettingsWithoutAFolderWriteNothing) {
  EXPECT_EQ(WriteDefaultSettings(), 0);
  EXPECT_EQ(FileType(SettingsPath()), 0);
}

TEST_F(SettingsTest, FailedRewriteKeepsThePreviousFile) {
  Write("screenw=1024\n");
  // A folder where the temporary file should go makes the write fail.
  CreateDir(SettingsPath() + ".new");
  // WriteLinesSafely writes to the path plus .new first, so a folder of that name makes it fail
  // and the original bytes stay as they were.
  EXPECT_EQ(WriteLinesSafely(SettingsPath(), {"screenw=640"}), 0);
  EXPECT_EQ(folder_.Read("Settings/Settings.ini"), "screenw=1024\n");
}

// The options' language list sets one key and keeps the window's other choices.
TEST_F(SettingsTest, SavingOneSettingReplacesEveryLineOfItsKeyAndKeepsTheRest) {
  // Every line of the key goes, whatever its case, and the new line is appended last; the rewrite
  // also turns every line ending into CR LF.
  Write("screenw=1024\nLanguage=de\nfullscreen=0\nlanguage=fr\n");
  ASSERT_EQ(SaveSetting("language", "ru"), 1);
  EXPECT_EQ(folder_.Read("Settings/Settings.ini"), "screenw=1024\r\nfullscreen=0\r\nlanguage=ru\r\n");
  EXPECT_EQ(LoadTextVariable(SettingsPath(), "language"), "ru");
  EXPECT_EQ(LoadVariable(SettingsPath(), "screenw", 800, 12000), 1024);
}

// With no file present, SaveSetting writes only its own line. A blocked .new then makes the next
// save return 0, and the earlier value stays.
TEST_F(SettingsTest, SavingOneSettingWithoutAFileWritesThatLineAndAFailedWriteKeepsTheFile) {
  CreateDir(folder_ / "Settings");
  ASSERT_EQ(SaveSetting("language", "pt"), 1);
  EXPECT_EQ(folder_.Read("Settings/Settings.ini"), "language=pt\r\n");
  CreateDir(SettingsPath() + ".new");
  EXPECT_EQ(SaveSetting("language", "pl"), 0);
  EXPECT_EQ(LoadTextVariable(SettingsPath(), "language"), "pt");
}

}  // namespace
