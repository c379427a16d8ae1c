// The nation flags of the shipped languages, named by their telephone country codes.
#include "pictures/painters.h"
#include "raster/painter.h"

#include <vector>

namespace pictures {
namespace {

using raster::Colour;

// Bands across the flag (or down it), each as wide as its share of the total.
void Bands(raster::Canvas& c, const std::vector<Colour>& colours, const std::vector<float>& shares, bool vertical) {
  // Each band spans its share over the sum of all shares: with shares {1, 2, 1} the total is 4, so
  // the middle band runs from 1/4 to 3/4 of the edge.
  const raster::Painter p(c);
  const float w = float(c.width()), h = float(c.height());
  float total = 0;
  for (const float share : shares) total += share;
  float from = 0;
  // The loop follows colours, so shares needs at least one entry per colour; any extra shares
  // still count toward the total.
  for (size_t i = 0; i < colours.size(); ++i) {
    const float a = from / total, b = (from + shares[i]) / total;
    from += shares[i];
    // With vertical set, the bands stand side by side across the width; otherwise they stack from
    // top to bottom.
    const raster::Box box = vertical ? raster::Box{w * a, 0, w * b, h} : raster::Box{0, h * a, w, h * b};
    p.Fill(raster::Polygon({{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}}), colours[i]);
  }
}

// Three equal bands in the order given.
void Stripes(raster::Canvas& c, const Colour colours[3], bool vertical) {
  Bands(c, {colours[0], colours[1], colours[2]}, {1, 1, 1}, vertical);
}

// Brazil's: a yellow rhombus on green, and the blue globe with its white band.
void Brazil(raster::Canvas& c) {
  const raster::Painter p(c);
  const float w = float(c.width()), h = float(c.height());
  c.Clear(raster::Hex(0x009c3b));
  // The rhombus's four points sit 8.5% of the height in from each edge: on a flag 40 pixels tall,
  // 3.4 pixels.
  const float inset = h * 0.085f;
  p.Fill(raster::Polygon({{inset, h * 0.5f}, {w * 0.5f, inset}, {w - inset, h * 0.5f}, {w * 0.5f, h - inset}}),
         raster::Hex(0xffdf00));
  const raster::Point centre{w * 0.5f, h * 0.5f};
  // A radius of a quarter of the height makes the globe span the middle half of the flag from top
  // to bottom.
  const float r = h * 0.25f;
  const raster::Shape globe = raster::Circle(centre, r);
  p.Fill(globe, raster::Hex(0x002776));
  // The band is a ring 0.25 radii thick whose circles share a centre 2.2 radii below and 0.4 left
  // of the globe's; the intersection below keeps only the arc that crosses the globe.
  const raster::Shape band = raster::Subtract(raster::Circle({centre.x - r * 0.4f, centre.y + r * 2.2f}, r * 2.6f),
                                              raster::Circle({centre.x - r * 0.4f, centre.y + r * 2.2f}, r * 2.35f));
  p.Fill(raster::Intersect(globe, band), raster::Hex(0xffffff));
}

void UnitedKingdom(raster::Canvas& c) {
  const raster::Painter p(c);
  const float w = float(c.width()), h = float(c.height());
  const Colour blue = raster::Hex(0x012169), red = raster::Hex(0xc8102e), white = raster::Hex(0xffffff);
  c.Clear(blue);
  const float u = h / 30.0f;  // the flag's own unit: it is 30 units tall
  // The white diagonals run corner to corner as capsules 6 units across.
  const raster::Shape saltire = raster::Union(raster::Capsule({0, 0}, {w, h}, 3 * u), raster::Capsule({w, 0}, {0, h}, 3 * u));
  p.Fill(saltire, white);
  // The red saltire is counterchanged: offset clockwise from the white one's centre line.
  const float k = 1.0f * u;
  // The red diagonals are 2 units across; each is split at the centre, and its two halves are
  // moved to opposite sides of the white one's centre line, so no red line runs straight through
  // the middle.
  const raster::Shape a = raster::Union(raster::Capsule({0, -k}, {w * 0.5f, h * 0.5f - k}, u), raster::Capsule({w * 0.5f, h * 0.5f + k}, {w, h + k}, u));
  const raster::Shape b = raster::Union(raster::Capsule({w + k * 1.5f, 0}, {w * 0.5f + k * 1.5f, h * 0.5f}, u), raster::Capsule({w * 0.5f - k * 1.5f, h * 0.5f}, {-k * 1.5f, h}, u));
  p.Fill(raster::Union(a, b), red);
  // The white cross is 10 units wide and the red one 6. It is painted after both saltires, so it
  // covers their middle.
  const raster::Shape cross = raster::Union(raster::Polygon({{w * 0.5f - 5 * u, 0}, {w * 0.5f + 5 * u, 0}, {w * 0.5f + 5 * u, h}, {w * 0.5f - 5 * u, h}}),
                                            raster::Polygon({{0, h * 0.5f - 5 * u}, {w, h * 0.5f - 5 * u}, {w, h * 0.5f + 5 * u}, {0, h * 0.5f + 5 * u}}));
  p.Fill(cross, white);
  const raster::Shape inner = raster::Union(raster::Polygon({{w * 0.5f - 3 * u, 0}, {w * 0.5f + 3 * u, 0}, {w * 0.5f + 3 * u, h}, {w * 0.5f - 3 * u, h}}),
                                            raster::Polygon({{0, h * 0.5f - 3 * u}, {w, h * 0.5f - 3 * u}, {w, h * 0.5f + 3 * u}, {0, h * 0.5f + 3 * u}}));
  p.Fill(inner, red);
}

}  // namespace

// Each key is a file path that ends in the country's telephone code; the lambdas hold the plain
// striped flags.
void AddNationPainters(PainterTable& table) {
  table["Media/Nations/NationIm_44.png"] = UnitedKingdom;
  // Three equal horizontal stripes, from top to bottom.
  table["Media/Nations/NationIm_49.png"] = [](raster::Canvas& c) {
    const Colour colours[3] = {raster::Hex(0x000000), raster::Hex(0xdd0000), raster::Hex(0xffce00)};
    Stripes(c, colours, false);
  };
  table["Media/Nations/NationIm_33.png"] = [](raster::Canvas& c) {
    const Colour colours[3] = {raster::Hex(0x002395), raster::Hex(0xffffff), raster::Hex(0xed2939)};
    Stripes(c, colours, true);
  };
  // Spain's plain red and yellow, the yellow twice as wide.
  table["Media/Nations/NationIm_34.png"] = [](raster::Canvas& c) {
    // With shares {1, 2, 1}, each red band takes a quarter of the height and the yellow takes the
    // middle half.
    Bands(c, {raster::Hex(0xaa151b), raster::Hex(0xf1bf00), raster::Hex(0xaa151b)}, {1, 2, 1}, false);
  };
  table["Media/Nations/NationIm_39.png"] = [](raster::Canvas& c) {
    const Colour colours[3] = {raster::Hex(0x009246), raster::Hex(0xffffff), raster::Hex(0xce2b37)};
    Stripes(c, colours, true);
  };
  table["Media/Nations/NationIm_48.png"] = [](raster::Canvas& c) {
    // Two equal horizontal halves, white above red.
    Bands(c, {raster::Hex(0xffffff), raster::Hex(0xdc143c)}, {1, 1}, false);
  };
  table["Media/Nations/NationIm_55.png"] = Brazil;
  table["Media/Nations/NationIm_7.png"] = [](raster::Canvas& c) {
    const Colour colours[3] = {raster::Hex(0xffffff), raster::Hex(0x0039a6), raster::Hex(0xd52b1e)};
    Stripes(c, colours, false);
  };
}

}  // namespace pictures
