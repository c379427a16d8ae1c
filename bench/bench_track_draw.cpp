// The parts of the race view's track drawing timed one by one at 1920 x 1080 and 800 x 600 on
// Ruze with the generated tiles: a plain quad over the screen for scale (the software renderer
// fills untextured pixels many times faster than textured ones), the background grid drawn
// line by line and from its cached cell (added, and laid in place on the cleared frame as the
// race does), the tiles and objects alone, and the whole track
// (grid, walls, tiles, objects) at low and high detail. Prints the median and 95th percentile per part; every frame is finished (glFinish
// through a one-pixel read-back) before the clock is read. Wants a display (xvfb-run).
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "built_in_files.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/render_driver.h"
#include "core/game_state.h"
#include "track/background_grid.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_look.h"

namespace {

constexpr int kFrames = 60;

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5))];
}

// Frames at views moving along the first racing line, as a race's camera would.
void Time(const char* what, const std::function<void()>& draw) {
  std::vector<double> ms;
  const TWayPointList& line = Track->l_waypoints[0];
  for (int frame = 0; frame < kFrames + 5; ++frame) {
    const TWayPoint& point = line[size_t(frame * 7) % line.size()];
    CameraX = Track->prevcamerax = std::min(0.0f, float(ScreenW / 2 - point.x));
    CameraY = Track->prevcameray = std::min(0.0f, float(ScreenH / 2 - point.y));
    ResetDrawState(ScreenW, ScreenH);
    Cls();
    GrabPixmap(0, 0, 1, 1);
    timespec a, b; clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    draw();
    GrabPixmap(0, 0, 1, 1);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    const double elapsed = (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6;
    if (frame >= 5) ms.push_back(elapsed);
  }
  std::printf("%-9dx%-5d %-30s median %6.2f ms, 95th percentile %6.2f ms\n", ScreenW, ScreenH, what, Percentile(ms, 0.5),
              Percentile(ms, 0.95));
}

uint32_t TrackArgb() { return ColourTextToArgb(Track->s_Colour); }

void RunAt(int width, int height) {
  if (Graphics(width, height, 0, 0) != 1) {
    std::printf("no window at %dx%d (run under xvfb-run)\n", width, height);
    return;
  }
  ScreenW = width;
  ScreenH = height;
  ImagePtr glow = LoadImage("incbin::Inc/glowing_dot.png");
  ImagePtr gridGlow = LoadImage("incbin::Inc/grid_glow.png");
  TrackLook.glow = glow.get();
  TrackLook.gridGlow = gridGlow.get();
  TrackLook.wallColour = "$FF00C8FF";
  Track->tileset = TTileSet::Create();
  Track->LoadTrack("Ruze", 0);
  Track->scale = 1.0f;
  Track->tilesize = Track->mastertilesize;
  Time("one plain quad over the screen", [] {
    SetBlend(kBlendLight);
    DrawRect(0, 0, float(ScreenW), float(ScreenH));
  });
  Time("grid, line by line", [] {
    SetBlend(kBlendLight);
    DrawGridLines(GridShift(CameraX, CameraY), TrackLook.gridGlow, TrackArgb());
  });
  Time("grid, from its cell", [] { DrawGlowGrid(GridShift(CameraX, CameraY), TrackLook.gridGlow, TrackArgb()); });
  Time("grid, laid on the cleared frame", [] {
    DrawGlowGrid(GridShift(CameraX, CameraY), TrackLook.gridGlow, TrackArgb(), true);
  });
  DetailLevel = 0;
  Time("track, low detail", [] { Track->Draw(1); });
  const TTrackLook pictures = TrackLook;
  TrackLook.glow = TrackLook.gridGlow = nullptr;  // glow lines without their picture draw nothing
  DetailLevel = 1;
  Time("tiles and objects", [] { Track->Draw(1); });
  TrackLook = pictures;
  DetailLevel = 1;
  Time("track, high detail", [] { Track->Draw(1); });
  TrackLook = TTrackLook{};
  EndGraphics();
}

}  // namespace

int main() {
  RegisterBuiltInFiles();
  DataRoot = std::string(QX_GAME_DIR) + "/";
  Track = TTrack::Create();
  RunAt(1920, 1080);
  RunAt(800, 600);
  Track.reset();
  return 0;
}
