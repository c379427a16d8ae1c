// The icon is written twice, as SVG and painted; the desktop picks either by size, so a shape
// or colour lost in one of them shows as a different icon in different places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "icons/icon_design.h"
#include "icons/icon_files.h"
#include "raster/picture_file.h"
#include "raster/png_file.h"
#include "support/run_game.h"

namespace {

// Mean difference per channel, 0..255, of two RGBA pictures of the same size.
double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
  return sum / double(a.size());
}

TEST(Icons, ScalableAndPaintedIconsShowTheSamePicture) {
  const std::vector<icons::Element> design = icons::IconDesign();
  TempFolder folder;
  folder.Write("icon.svg", icons::IconSvg(design));
  const RunResult render = RunCommand("rsvg-convert -w 64 -h 64 -o '" + folder.path() + "svg.png' '" + folder.path() + "icon.svg'");
  ASSERT_EQ(render.status, 0) << render.output;
  raster::PngPicture fromSvg;
  std::string error;
  ASSERT_TRUE(raster::ReadPng(folder.path() + "svg.png", &fromSvg, &error)) << error;
  ASSERT_EQ(fromSvg.channels, 4);
  const std::vector<uint8_t> painted = raster::ToBytes(icons::PaintIcon(design, 64), raster::PictureFormat::kRgba);
  ASSERT_EQ(painted.size(), fromSvg.pixels.size());
  // Edges are smoothed a little differently by the two; a lost shape costs far more.
  EXPECT_LT(MeanDifference(painted, fromSvg.pixels), 3.0);
  // and the picture is not empty: the ship's orange is there
  EXPECT_GT(MeanDifference(painted, std::vector<uint8_t>(painted.size(), 0)), 40.0);
}

}  // namespace
