// The game's desktop icon as a short list of flat shapes on a 512-unit square, so that one
// drawing gives both the scalable SVG and the PNGs at every size, and the two always agree.
#pragma once

#include <cstdint>
#include <vector>

#include "raster/canvas.h"
#include "raster/shapes.h"

namespace icons {

inline constexpr float kDesignSize = 512;

struct GradientStop {
  float at;
  uint32_t rgb;
  float alpha = 1;
};

// Solid when from and to coincide; else a linear gradient along from -> to.
struct Fill {
  raster::Point from, to;
  std::vector<GradientStop> stops;
};

struct Element {
  enum class Kind { kRoundedBox, kRing, kPolygon };
  Kind kind;
  raster::Box box;                    // kRoundedBox
  float radius = 0;                   // kRoundedBox corner, kRing radius
  raster::Point centre;               // kRing
  float width = 0;                    // kRing stroke width
  std::vector<raster::Point> points;  // kPolygon
  Fill fill;
};

// Back to front.
std::vector<Element> IconDesign();

}  // namespace icons
