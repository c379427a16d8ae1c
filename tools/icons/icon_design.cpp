#include "icons/icon_design.h"

namespace icons {
namespace {

Fill Solid(uint32_t rgb, float alpha = 1) { return {{0, 0}, {0, 0}, {{0, rgb, alpha}}}; }

Element RoundedBox(raster::Box box, float radius, Fill fill) {
  Element e{Element::Kind::kRoundedBox, box, radius, {}, 0, {}, std::move(fill)};
  return e;
}

Element Ring(raster::Point centre, float radius, float width, Fill fill) {
  return {Element::Kind::kRing, {}, radius, centre, width, {}, std::move(fill)};
}

Element Polygon(std::vector<raster::Point> points, Fill fill) {
  return {Element::Kind::kPolygon, {}, 0, {}, 0, std::move(points), std::move(fill)};
}

}  // namespace

// A hover ship banking through a glowing racing line on a night-blue tile.
std::vector<Element> IconDesign() {
  return {
      RoundedBox({16, 16, 496, 496}, 96, {{256, 16}, {256, 496}, {{0, 0x1a2a6c}, {1, 0x0a0d24}}}),
      Ring({256, 272}, 172, 44, Solid(0x27e0ff, 0.22f)),
      Ring({256, 272}, 172, 14, Solid(0x7ff0ff)),
      // the exhaust, behind the ship's tail
      Polygon({{282, 322}, {170, 420}, {222, 278}}, {{252, 300}, {170, 420}, {{0, 0xff3df2}, {1, 0xff3df2, 0.1f}}}),
      // the ship: a wide arrowhead with swept wings, nose up and to the right
      Polygon({{392, 96}, {300, 412}, {252, 300}, {120, 268}},
              {{392, 96}, {160, 380}, {{0, 0xffd23a}, {0.55f, 0xff7a1a}, {1, 0xd8281c}}}),
      // the cockpit
      Polygon({{352, 156}, {292, 292}, {262, 258}}, Solid(0xffffff, 0.9f)),
  };
}

}  // namespace icons
