// The race view read at a glance: on every built-in track, at high and at low detail, the
// pixels over the road are clearly brighter on average than the pixels beside it. Each pixel
// is classed by the ground a ship would feel there (GetTerrain of the world point under it),
// with the generated tiles, the game's glow pictures and wall colour, in a real window.
// With QX_ROAD_SHOTS set to a folder, every view measured is also saved there as a PNG, to be
// looked at as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "built_in_files.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap_codecs.h"
#include "race/race.h"
#include "race/car.h"
#include "core/game_state.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_look.h"
#include "core/game_types.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Road over off-road, mean brightness. With the grid's soft dim glow the road stands out
// plainly at 3.7 to 5.4 (walls as bright as they must be weigh on the ground beside it; low
// detail gives 15 and up); a grid of thin lines at full light, competing with the road, gave
// 2.4 to 3.2, and thick glow lines with a wide halo, which drowned it, 1.3 to 1.6.
constexpr double kLeastRatio = 3.0;

struct Means {
  double road = 0, off = 0;
  long roadPixels = 0, offPixels = 0;
  double Ratio() const { return off > 0 ? road / off : 1e9; }
};

double Brightness(uint32_t rgb) {
  return 0.299 * double((rgb >> 16) & 255) + 0.587 * double((rgb >> 8) & 255) + 0.114 * double(rgb & 255);
}

class RoadContrast : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    RegisterBuiltInFiles();
    DataRoot = std::string(QX_GAME_DIR) + "/";
    opened_ = Graphics(kWidth, kHeight, 0, 0) == 1;
    if (!opened_) return;
    glow_ = LoadImage("incbin::Inc/glowing_dot.png");
    gridGlow_ = LoadImage("incbin::Inc/grid_glow.png");
    tiles_ = TTileSet::Create();
  }
  static void TearDownTestSuite() {
    glow_.reset();
    gridGlow_.reset();
    tiles_.reset();
    EndGraphics();
    DataRoot.clear();
  }

  void SetUp() override {
    if (!opened_) GTEST_SKIP() << "no display to open a window on (run under xvfb-run, as make test does)";
    ScreenW = kWidth;
    ScreenH = kHeight;
    DebugMode = 0;
    RaceType = Race().settings.type = kRaceNormal;
    Track = TTrack::Create();
    Track->tileset = tiles_;
    TrackLook.glow = glow_.get();
    TrackLook.gridGlow = gridGlow_.get();
    TrackLook.wallColour = "$FF00C8FF";  // Engine.ini's colwall
    ASSERT_EQ(Track->LoadTrack(GetParam(), 0), 1);
    Track->mode = kModeRacing;
    Track->scale = 1.0f;
    Track->tilesize = Track->mastertilesize;
  }
  void TearDown() override {
    Track.reset();
    TrackLook = TTrackLook{};
  }

  // The race camera on a world point: centred on it, kept inside the track as a race keeps it.
  static void LookAt(float x, float y) {
    const TTrack& track = *Track;
    float cx = float(kWidth / 2) - x * track.scale, cy = float(kHeight / 2) - y * track.scale;
    cx = std::max(std::min(cx, 0.0f), float(kWidth) - float(track.trackw) * track.tilesize);
    cy = std::max(std::min(cy, 0.0f), float(kHeight) - float(track.trackh) * track.tilesize);
    CameraX = Track->prevcamerax = cx;
    CameraY = Track->prevcameray = cy;
  }

  static void SaveShot(const TPixmap& screen, int view) {
    const char* folder = std::getenv("QX_ROAD_SHOTS");
    if (!folder) return;
    SavePixmapPNG(screen, std::string(folder) + "/" + Track->name + "_" + std::to_string(DetailLevel) + "_" +
                              std::to_string(view) + ".png");
  }

  static void Measure(Means& means, int view) {
    ResetDrawState(kWidth, kHeight);
    SetClsColor(0, 0, 0);
    Cls();
    Track->Draw(1);
    const TPixmap screen = GrabPixmap(0, 0, kWidth, kHeight);
    SaveShot(screen, view);
    const float scale = Track->scale;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const float wx = (float(x) + 0.5f - CameraX) / scale, wy = (float(y) + 0.5f - CameraY) / scale;
        const double light = Brightness(screen.ReadPixel(x, y));
        if (TCar::GetTerrain(1, wx, wy) != 0) {
          means.road += light;
          ++means.roadPixels;
        } else {
          means.off += light;
          ++means.offPixels;
        }
      }
    }
  }

  // Four views along the first racing line, the first on the start of it.
  static Means MeasureAlongTheTrack() {
    Means means;
    const TWayPointList& line = Track->l_waypoints[0];
    for (size_t k = 0; k < 4 && !line.empty(); ++k) {
      const TWayPoint& point = line[k * line.size() / 4];
      LookAt(float(point.x), float(point.y));
      Measure(means, int(k));
    }
    if (means.roadPixels > 0) means.road /= double(means.roadPixels);
    if (means.offPixels > 0) means.off /= double(means.offPixels);
    return means;
  }

  static bool opened_;
  static ImagePtr glow_, gridGlow_;
  static std::shared_ptr<TTileSet> tiles_;
};

bool RoadContrast::opened_ = false;
ImagePtr RoadContrast::glow_, RoadContrast::gridGlow_;
std::shared_ptr<TTileSet> RoadContrast::tiles_;

INSTANTIATE_TEST_SUITE_P(Tracks, RoadContrast,
                         testing::Values("Test_Track", "Lazcon", "Ruze", "Vozeru", "Babstar", "Traztan", "Dreksu", "Mexxin",
                                         "Zekkeron", "Kefla", "Plazmina", "Sattiros", "Qatt"));

}  // namespace

TEST_P(RoadContrast, TheRoadIsClearlyBrighterThanTheGroundBesideIt) {
  for (const int detail : {1, 0}) {
    DetailLevel = detail;
    const Means means = MeasureAlongTheTrack();
    ASSERT_GT(means.roadPixels, kWidth * kHeight / 10) << "the views show the road";
    ASSERT_GT(means.offPixels, kWidth * kHeight / 10) << "and the ground beside it";
    std::printf("%-10s detail %d: road %.1f, off the road %.1f, ratio %.2f\n", GetParam(), detail, means.road,
                means.off, means.Ratio());
    EXPECT_GE(means.Ratio(), kLeastRatio) << "detail " << detail;
  }
}
