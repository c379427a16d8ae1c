// Draws a race-like frame (2,000 textured additive quads, 200 glow lines, 50 texts) and
// prints the median and 95th-percentile frame time at 800 x 600 and 1920 x 1080.
// Each frame is read back before the clock is read, so the figures include the drawing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "built_in_files.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/glow_line.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "core/random.h"

namespace {

// Each of these is drawn once per frame, so one frame holds 2,000 quads, 200 glow lines and 50
// texts.
constexpr int kQuads = 2000, kLines = 200, kTexts = 50;
// Warm-up frames are drawn and flipped but left out of every figure; only the 60 after them are
// timed.
constexpr int kWarmUpFrames = 5, kFrames = 60;

ImagePtr MakeSpark() {
  TPixmap spark(48, 48, kPixelRGBA8888);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      // d is the distance from the pixel centre (23.5, 23.5) in units of the 24-pixel radius, so
      // alpha falls from 255 at the centre to 0 at the rim; a corner such as (0, 0) gives d ≈
      // 1.39, clamped to alpha 0.
      const float d = std::hypot(float(x) - 23.5f, float(y) - 23.5f) / 24.0f;
      spark.WritePixel(x, y, uint32_t(std::max(0.0f, 1.0f - d) * 255.0f) << 24 | 0xFFFFFF);
    }
  }
  return LoadImage(spark, -1);  // the flags the game loads its pictures with
}

struct TScene {
  ImagePtr spark = MakeSpark();
  ImageFontPtr font = LoadImageFont("incbin::Inc/trebucbd.ttf", 22, kSmoothFont);
};

void DrawQuads(const TScene& scene, int width, int height) {
  SetBlend(kBlendLight);
  MidHandleImage(scene.spark.get());
  for (int i = 0; i < kQuads; ++i) {
    SetColor(Rand(64, 255), Rand(64, 255), Rand(64, 255));
    SetRotation(Rnd(0, 360));
    DrawImage(scene.spark.get(), Rnd(0, float(width)), Rnd(0, float(height)));
  }
  // Resets the rotation left by the last quad, so the glow lines and texts are drawn unrotated at
  // scale 1.
  SetTransform(0, 1, 1);
}

void DrawGlowLines(const TScene& scene, int width, int height) {
  SetBlend(kBlendLight);
  SetColor(255, 255, 255);
  for (int i = 0; i < kLines; ++i) {
    TPoly::Line(scene.spark.get(), 0, Rnd(0, float(width)), Rnd(0, float(height)), 0xFF00FF66u, Rnd(0, float(width)),
                Rnd(0, float(height)), 0xFF0066FFu, 8, true, false);
  }
}

void DrawTexts(const TScene& scene, int width, int height) {
  SetBlend(kBlendAlpha);
  SetImageFont(scene.font.get());
  // The 200 and 30 pixel margins keep each text's start inside the window.
  for (int i = 0; i < kTexts; ++i) DrawText("Lap 2 / 3  01:23:45", Rnd(0, float(width - 200)), Rnd(0, float(height - 30)));
  SetImageFont(nullptr);
}

// Milliseconds the drawing took, waiting for it to reach the back buffer.
int Timed(void (*draw)(const TScene&, int, int), const TScene& scene, int width, int height) {
  const int start = MilliSecs();
  draw(scene, width, height);
  GrabPixmap(0, 0, 1, 1);
  return MilliSecs() - start;
}

int Percentile(std::vector<int> times, double fraction) {
  std::sort(times.begin(), times.end());
  // Nearest rank with rounding: for 60 frames, 0.95 gives 0.95 × 59 + 0.5 = 56.55, so index 56,
  // and 0.5 gives index 30.
  const size_t index = std::min(times.size() - 1, size_t(fraction * double(times.size() - 1) + 0.5));
  return times[index];
}

bool Measure(int width, int height) {
  // False when no window opens; main then prints a hint and still exits 0.
  if (!Graphics(width, height, 0, 0)) return false;
  const TScene scene;
  std::vector<int> frames, quads, lines, texts;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    // Seeding with the frame number repeats the same colours, angles and positions at both sizes
    // and on every run.
    SeedRnd(uint64_t(frame));
    const int start = MilliSecs();
    Cls();
    const int quadMs = Timed(DrawQuads, scene, width, height);
    const int lineMs = Timed(DrawGlowLines, scene, width, height);
    const int textMs = Timed(DrawTexts, scene, width, height);
    // The frame time covers Cls and the three timed parts, but not Flip.
    const int frameMs = MilliSecs() - start;
    Flip(0);
    if (frame < kWarmUpFrames) continue;
    frames.push_back(frameMs);
    quads.push_back(quadMs);
    lines.push_back(lineMs);
    texts.push_back(textMs);
  }
  std::printf("bench_draw %dx%d: median %d ms, 95th percentile %d ms per frame (%d frames; %d quads, %d glow lines, "
              "%d texts)\n",
              width, height, Percentile(frames, 0.5), Percentile(frames, 0.95), kFrames, kQuads, kLines, kTexts);
  std::printf("bench_draw %dx%d: medians by part: quads %d ms, glow lines %d ms, texts %d ms\n", width, height,
              Percentile(quads, 0.5), Percentile(lines, 0.5), Percentile(texts, 0.5));
  EndGraphics();
  return true;
}

}  // namespace

int main() {
  RegisterBuiltInFiles();
  SetFramePacing(false);
  SetGraphicsTitle("bench_draw");
  // Both sizes run in turn, each opening and closing its own window.
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
    if (!Measure(width, height)) {
      std::printf("bench_draw: no display for a %dx%d window; run it under xvfb-run\n", width, height);
      return 0;
    }
  }
  return 0;
}
