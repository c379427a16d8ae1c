/*
 * Tests how a driver's reported display modes become the list the settings window offers, and how
 * choices are written back to Settings.ini. ListModes filters and labels the modes and preselects
 * the saved one. FindListedMode and IncludeMode look up or add a mode in that list.
 * SaveSettingsFromWindow and SaveDisplaySettings write under the global SaveFolder, which the
 * fixture points at a temporary folder.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/settings.h"
#include "core/settings_modes.h"
#include "support/temp_folder.h"

namespace {

// Fields go as width, height, depth and rate; a rate of 0 gets a label with no Hz part, as the
// 1024 x 768 item shows.
TGraphicsMode Mode(int w, int h, int d, int hz) { return TGraphicsMode{w, h, d, hz}; }

// What a driver might report: too small, too slow, odd depths, repeats and a mode without a
// rate among them.
const std::vector<TGraphicsMode> kReported = {
    Mode(640, 480, 32, 60),  Mode(800, 600, 32, 60),  Mode(800, 600, 32, 60),  Mode(800, 600, 24, 60),
    Mode(800, 600, 32, 56),  Mode(1024, 768, 16, 75), Mode(1024, 768, 32, 0),  Mode(1280, 1024, 32, 60),
    Mode(800, 599, 32, 60),  Mode(1920, 1080, 32, 144)};

// Five of the ten reported modes survive. 640 x 480, the repeated 800 x 600, the 24-bit mode, the
// 56 Hz mode and 800 x 599 are dropped, while the 16-bit mode stays.
TEST(ListModesTest, OffersOnlyUsableModesOnceEachWithTheirTexts) {
  const TModeList list = ListModes(kReported, Mode(0, 0, 0, 0));
  std::vector<std::string> texts;
  for (const TListedMode& m : list.modes) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"800 x 600, 32-bit, 60 Hz", "1024 x 768, 16-bit, 75 Hz",
                                             "1024 x 768, 32-bit", "1280 x 1024, 32-bit, 60 Hz",
                                             "1920 x 1080, 32-bit, 144 Hz"}));
  EXPECT_EQ(list.selected, 0) << "nothing saved matches: the first item";
}

struct SavedCase {
  TGraphicsMode saved;
  int selected;
};

class ListModesSelection : public testing::TestWithParam<SavedCase> {};

TEST_P(ListModesSelection, PreselectsTheSavedMode) {
  EXPECT_EQ(ListModes(kReported, GetParam().saved).selected, GetParam().selected);
}

// Each case pairs a saved mode with the index expected in the five-item list checked above.
INSTANTIATE_TEST_SUITE_P(Saved, ListModesSelection,
                         testing::Values(SavedCase{Mode(800, 600, 32, 60), 0}, SavedCase{Mode(1024, 768, 32, 0), 2},
                                         SavedCase{Mode(1920, 1080, 32, 144), 4},
                                         // A saved mode that is not offered selects the item listed last before it.
                                         SavedCase{Mode(800, 600, 32, 56), 0},
                                         SavedCase{Mode(1280, 1024, 32, 75), 0}));

class SaveSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // SaveFolder is global, so TearDown clears it to keep later tests from writing here.
    SaveFolder = folder_.path();
    folder_.Write("Settings/Settings.ini", "language=de\n");
  }
  void TearDown() override { SaveFolder.clear(); }
  TempFolder folder_;
};

TEST_F(SaveSettingsTest, WritesTheChosenModeAndTheWindowsChoices) {
  const TModeList list = ListModes(kReported, Mode(0, 0, 0, 0));
  DebugMode = 0;
  // The last argument holds the mode index, fullscreen, the language index and detail. Index 2
  // gives 1024 x 768 with rate 0, and language index 2 gives "fr", which replaces the earlier
  // language=de line.
  ASSERT_EQ(SaveSettingsFromWindow(list, {"de", "en", "fr"}, {2, 1, 2, 0}), 1);
  EXPECT_EQ(folder_.Read("Settings/Settings.ini"),
            "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=1\r\nlanguage=fr\r\ndetail=0\r\n"
            "vsync=1\r\ndebug=0\r\n");
}

TEST_F(SaveSettingsTest, NoResolutionWritesNoModeAndNoLanguageTheFirstCode) {
  const TModeList list = ListModes({}, Mode(0, 0, 0, 0));
  DebugMode = 1;
  // A mode index of -1 writes none of the four mode keys, and a language index of -1 falls back to
  // the first code. The debug key follows the global DebugMode.
  ASSERT_EQ(SaveSettingsFromWindow(list, {"de", "en"}, {-1, 0, -1, 1}), 1);
  EXPECT_EQ(folder_.Read("Settings/Settings.ini"), "fullscreen=0\r\nlanguage=de\r\ndetail=1\r\nvsync=1\r\ndebug=1\r\n");
  DebugMode = 0;
}

TEST_F(SaveSettingsTest, TheWindowKeepsTheVsyncTheOptionsChose) {
  folder_.Write("Settings/Settings.ini", "language=de\nvsync=0\n");
  // The window's array carries no vsync value, so the vsync=0 already in the file must survive the
  // write.
  ASSERT_EQ(SaveSettingsFromWindow(ListModes({}, Mode(0, 0, 0, 0)), {"de"}, {-1, 0, 0, 1}), 1);
  EXPECT_EQ(SavedDisplaySettings().vsync, 0);
}

// The options write the display's seven keys into Settings.ini and leave the rest alone.
TEST_F(SaveSettingsTest, DisplaySettingsReplaceTheirLinesAndKeepTheOthers) {
  // Keys match regardless of case, since ScreenW is replaced. Of the two fullscreen lines only the
  // first is rewritten. Keys the file lacks are appended after the kept lines, and every line is
  // written with CR LF.
  folder_.Write("Settings/Settings.ini", "ScreenW=800\nscreenh=600\nlanguage=de\nfullscreen=1\nfullscreen=0\ndebug=1\n");
  EXPECT_EQ(SavedDisplaySettings().vsync, 1) << "no vsync line: on";
  TDisplaySettings display;
  display.mode = Mode(1280, 720, 32, 75);
  display.fullscreen = 1;
  display.vsync = 0;
  display.detail = 0;
  ASSERT_EQ(SaveDisplaySettings(display), 1);
  EXPECT_EQ(folder_.Read("Settings/Settings.ini"),
            "screenw=1280\r\nscreenh=720\r\nlanguage=de\r\nfullscreen=1\r\ndebug=1\r\nbitdepth=32\r\nhertz=75\r\n"
            "vsync=0\r\ndetail=0\r\n");
  EXPECT_EQ(SavedDisplaySettings(), display);
}

TEST(FindListedModeTest, TheModeItselfElseTheFirstOfItsSizeElseNone) {
  const TModeList list = ListModes(kReported, Mode(0, 0, 0, 0));
  // 1024 x 768 at 60 Hz is not listed, so the first entry of that size, the 16-bit one at index 1,
  // is returned.
  EXPECT_EQ(FindListedMode(list, Mode(1024, 768, 32, 0)), 2);
  EXPECT_EQ(FindListedMode(list, Mode(1024, 768, 32, 60)), 1) << "a window's size with another rate";
  EXPECT_EQ(FindListedMode(list, Mode(1000, 700, 32, 60)), -1);
}

TEST(IncludeModeTest, AWindowOfASizeTheDisplayLacksIsListedFirst) {
  TModeList list = ListModes(kReported, Mode(0, 0, 0, 0));
  // A listed mode is found in place and the list keeps its five items. A size not listed is
  // inserted at the front, and index 0 is returned.
  EXPECT_EQ(IncludeMode(list, Mode(1280, 1024, 32, 60)), 3);
  EXPECT_EQ(list.modes.size(), 5u);
  EXPECT_EQ(IncludeMode(list, Mode(1000, 700, 32, 60)), 0);
  ASSERT_EQ(list.modes.size(), 6u);
  EXPECT_EQ(list.modes[0].text, "1000 x 700, 32-bit, 60 Hz");
}

}  // namespace
