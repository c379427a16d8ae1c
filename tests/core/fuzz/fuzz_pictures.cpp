// Fuzz target: PNG, JPEG and BMP pictures through the game's checked loaders (whole images,
// cut into frames as the skin and the ship sheets are, and as pixmaps), served as an
// embedded file. A picture read must have the size its pixels fill.
#include <cstdint>
#include <cstdlib>

#include "core/asset_loaders.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/fuzz_support.h"

namespace {

constexpr const char* kLocation = "incbin::Inc/Fuzz/picture";

void CheckPixmap(const TPixmap& pixmap) {
  if (pixmap.width <= 0 || pixmap.height <= 0) std::abort();
  if (pixmap.pixels.size() != size_t(pixmap.pitch) * size_t(pixmap.height)) std::abort();
  // The corners and a step outside them read without touching memory past the rows.
  pixmap.ReadPixel(pixmap.width - 1, pixmap.height - 1);
  pixmap.ReadPixel(pixmap.width, 0);
  const TPixmap half = pixmap.Halved();
  if (half.width < 1 || half.height < 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool headless = (SetHeadlessGraphics(true), true);
  (void)headless;
  const ServedAsEmbedded picture("Inc/Fuzz/picture", data, size);
  if (const PixmapPtr pixmap = LoadPixmapChecked(kLocation)) CheckPixmap(*pixmap);
  if (const ImagePtr image = LoadImageChecked(kLocation)) {
    if (ImageWidth(image.get()) <= 0 || ImageHeight(image.get()) <= 0) std::abort();
  }
  LoadAnimImageChecked(kLocation, 5, 5, 0, 9);
  LoadAnimImageChecked(kLocation, 15, 15, 0, 2);
  return 0;
}
