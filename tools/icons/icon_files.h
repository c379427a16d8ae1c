// Writing the icon design out: as SVG text, and painted into a square canvas of any size.
#pragma once

#include <string>

#include "icons/icon_design.h"
#include "raster/canvas.h"

namespace icons {

// The design as a self-contained SVG document (no scripts, no external references).
std::string IconSvg(const std::vector<Element>& design);
// The design painted at size x size pixels.
raster::Canvas PaintIcon(const std::vector<Element>& design, int size);

}  // namespace icons
