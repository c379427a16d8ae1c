// The built game's --race in a window, shot a few seconds after the start signal: the track,
// the ships and the player's HUD must all be on the picture.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/pixmap.h"
#include "support/run_game.h"

namespace {

constexpr const char* kAudio = "ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0 SDL_AUDIODRIVER=dummy";

bool NoDisplay(const RunResult& run) {
  return run.status == 2 && run.output.find("could not be opened") != std::string::npos;
}

using PixelTest = std::function<bool(int r, int g, int b)>;

int Count(const TPixmap& picture, int x0, int y0, int x1, int y1, const PixelTest& test) {
  int seen = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = picture.ReadPixel(x, y);
      if (test(int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255))) ++seen;
    }
  }
  return seen;
}

bool TrackRed(int r, int g, int b) { return r > 200 && g < 60 && b < 60; }
bool WallCyan(int r, int g, int b) { return r < 100 && g > 150 && b > 200; }
bool White(int r, int g, int b) { return r > 220 && g > 220 && b > 220; }
// The record's green, also where it lies over the red grid.
bool RecordGreen(int, int g, int b) { return g > 100 && b < 80; }
// A ship's own colours: neither the red track, the cyan walls nor the white stars and texts.
bool ShipColour(int r, int g, int b) { return r > 120 && (g > 120 || b > 120) && !White(r, g, b); }
// The start banner's green band.
bool BannerGreen(int r, int g, int b) { return g > 60 && r < 60 && b < 60; }
bool MeterRed(int r, int g, int) { return r > 150 && g > 60; }

// The weapon containers take the ship's colour: ship 1 orange, ship 2 blue.
bool ContainerOrange(int r, int g, int b) { return r > 220 && g > 70 && g < 150 && b < 60; }
bool ContainerBlue(int r, int g, int b) { return r < 60 && g > 90 && g < 160 && b > 200; }

struct Half {
  int x, y, w, h;
};

struct SplitShot {
  const char* size;
  int width, height;
  Half first, second;
};

void PrintTo(const SplitShot& shot, std::ostream* out) { *out << shot.size; }

// A race of two at one window size, shot after the start: each half's own ship at its centre
// and its own HUD (lap counter, and the weapon container in its ship's colour).
void ExpectTwoHalves(const SplitShot& c) {
  SCOPED_TRACE(c.size);
  TempFolder home;
  const std::string shot = home.path() + "two.png";
  const RunResult run = RunGame(std::string("--race Ruze --players 2 --ship 1 --ship2 2 --seed 1 --windowed --size ") +
                                    c.size + " --screenshot-after 11000 '" + shot + "'",
                                home, kAudio);
  if (NoDisplay(run)) GTEST_SKIP() << "no display to open a window on (run under xvfb-run, as make test does)";
  ASSERT_EQ(run.status, 0) << run.output;
  const PixmapPtr picture = LoadPixmap(shot);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, c.width);
  ASSERT_EQ(picture->height, c.height);
  const Half halves[] = {c.first, c.second};
  const PixelTest own[] = {ContainerOrange, ContainerBlue};
  for (int i = 0; i < 2; ++i) {
    const Half& v = halves[i];
    SCOPED_TRACE(i == 0 ? "player 1's half" : "player 2's half");
    const int cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    EXPECT_GT(Count(*picture, cx - 24, cy - 24, cx + 24, cy + 24, ShipColour), 40) << "the player's own ship at the centre";
    EXPECT_GT(Count(*picture, v.x + v.w - 225, v.y + 10, v.x + v.w - 40, v.y + 45, White), 300) << "the lap counter";
    EXPECT_GT(Count(*picture, cx - 32, v.y + 18, cx + 32, v.y + 84, own[i]), 60) << "the container in the own ship's colour";
    EXPECT_LT(Count(*picture, cx - 32, v.y + 18, cx + 32, v.y + 84, own[1 - i]), 10) << "not the other player's";
    EXPECT_GT(Count(*picture, v.x, v.y, v.x + v.w, v.y + v.h, TrackRed), 5000) << "the track in this half";
  }
}

}  // namespace

// One window size a case, so that the two runs can go side by side.
class WindowedRaceOfTwo : public testing::TestWithParam<SplitShot> {};

TEST_P(WindowedRaceOfTwo, SplitsTheWindowEachHalfWithItsOwnShipAndHud) { ExpectTwoHalves(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sizes, WindowedRaceOfTwo,
                         testing::Values(SplitShot{"1280x720", 1280, 720, {0, 0, 640, 720}, {640, 0, 640, 720}},
                                         SplitShot{"800x600", 800, 600, {0, 0, 800, 300}, {0, 300, 800, 300}}),
                         [](const testing::TestParamInfo<SplitShot>& shot) {
                           return shot.param.width > 1000 ? std::string("SideBySide") : std::string("OneAboveTheOther");
                         });

TEST(WindowedRaceProgram, AfterTheStartTheTrackShipsAndHudAreOnScreen) {
  TempFolder home;
  const std::string shot = home.path() + "race.png";
  const RunResult run =
      // A fixed seed keeps the field, and so the camera, where the checks expect them: with a
      // seed from the clock the player's ship is shoved about on the grid, and now and then a
      // wall's glow lay right over the record line. Game time runs from the program's start, so
      // 11 s leaves room for a start-up slowed by tests running beside it.
      RunGame("--race Ruze --ship 1 --seed 1 --windowed --size 800x600 --screenshot-after 11000 '" + shot + "'", home,
              kAudio);
  if (NoDisplay(run)) GTEST_SKIP() << "no display to open a window on (run under xvfb-run, as make test does)";
  ASSERT_EQ(run.status, 0) << run.output;
  const PixmapPtr picture = LoadPixmap(shot);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 800);
  ASSERT_EQ(picture->height, 600);
  EXPECT_LT(Count(*picture, 0, 480, 800, 560, BannerGreen), 5000) << "the start banner has gone: the race is on";
  EXPECT_GT(Count(*picture, 0, 0, 800, 600, TrackRed), 20000) << "Ruze's red grid and road";
  EXPECT_GT(Count(*picture, 0, 0, 800, 600, WallCyan), 1000) << "the walls";
  EXPECT_GT(Count(*picture, 0, 120, 740, 600, ShipColour), 1000) << "ships on the track";
  EXPECT_GT(Count(*picture, 752, 112, 786, 412, ShipColour), 400) << "the running order down the right edge";
  EXPECT_GT(Count(*picture, 640, 110, 746, 420, White), 150) << "the player's place beside the running order";
  EXPECT_GT(Count(*picture, 575, 10, 800, 45, White), 300) << "the lap counter";
  EXPECT_GT(Count(*picture, 575, 74, 700, 100, RecordGreen), 20) << "the track record line";
  EXPECT_GT(Count(*picture, 368, 30, 432, 95, MeterRed), 100) << "the weapon container and damage meter";
}

TEST(WindowedRaceProgram, AnUnknownTrackEndsWithStatusTwoAndSaysSo) {
  TempFolder home;
  const RunResult run = RunGame("--race NoSuchTrack --windowed --size 800x600", home, kAudio);
  if (NoDisplay(run)) GTEST_SKIP() << "no display to open a window on (run under xvfb-run, as make test does)";
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("no track named 'NoSuchTrack'"), std::string::npos) << run.output;
}
