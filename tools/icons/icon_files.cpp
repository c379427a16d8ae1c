/*
 * Turns the icon's list of elements into SVG text or paints it into a canvas, and both walk the
 * list in order so that later elements cover earlier ones. Each element's Fill becomes either an
 * SVG paint attribute or a raster Paint. A fill counts as solid when it has exactly one stop. In
 * the SVG, each gradient is written into a defs block under an id taken from the element's index.
 */
#include "icons/icon_files.h"

#include <cstdio>

#include "raster/painter.h"

namespace icons {
namespace {

std::string Number(float value) {
  char text[32];
  // %g gives the shortest form with six significant digits, so 0.22f prints as "0.22" and 512 as
  // "512".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string Hex(uint32_t rgb) {
  char text[8];
  // The value is padded to six lowercase hex digits, so 0x27e0ff gives "#27e0ff".
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
  return text;
}

bool IsSolid(const Fill& fill) { return fill.stops.size() == 1; }

// The paint attribute of one element; a gradient is defined in defs under its own id.
std::string SvgPaint(const Fill& fill, int index, std::string* defs) {
  // The value comes back already quoted. The opacity is added as its own attribute only below 1,
  // so opaque fills stay short.
  if (IsSolid(fill)) {
    std::string paint = "\"" + Hex(fill.stops[0].rgb) + "\"";
    if (fill.stops[0].alpha < 1) paint += " fill-opacity=\"" + Number(fill.stops[0].alpha) + "\"";
    return paint;
  }
  // Element indexes are unique, so the gradient ids cannot clash within one document.
  const std::string id = "g" + std::to_string(index);
  *defs += "    <linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + Number(fill.from.x) +
           "\" y1=\"" + Number(fill.from.y) + "\" x2=\"" + Number(fill.to.x) + "\" y2=\"" + Number(fill.to.y) + "\">\n";
  for (const GradientStop& stop : fill.stops) {
    *defs += "      <stop offset=\"" + Number(stop.at) + "\" stop-color=\"" + Hex(stop.rgb) + "\"";
    if (stop.alpha < 1) *defs += " stop-opacity=\"" + Number(stop.alpha) + "\"";
    *defs += "/>\n";
  }
  *defs += "    </linearGradient>\n";
  return "\"url(#" + id + ")\"";
}

std::string SvgElement(const Element& e, const std::string& paint) {
  switch (e.kind) {
    case Element::Kind::kRoundedBox:
      return "  <rect x=\"" + Number(e.box.x0) + "\" y=\"" + Number(e.box.y0) + "\" width=\"" + Number(e.box.x1 - e.box.x0) +
             "\" height=\"" + Number(e.box.y1 - e.box.y0) + "\" rx=\"" + Number(e.radius) + "\" fill=" + paint + "/>\n";
    case Element::Kind::kRing: {
      // A ring is stroked: the stroke's opacity is the fill's.
      std::string stroke = paint;
      // A ring is drawn by its stroke, so the fill-opacity attribute (14 characters with its
      // leading space) is renamed to stroke-opacity. A gradient paint has no opacity attribute and
      // passes through unchanged.
      const size_t opacity = stroke.find(" fill-opacity=");
      if (opacity != std::string::npos) stroke.replace(opacity, 14, " stroke-opacity=");
      return "  <circle cx=\"" + Number(e.centre.x) + "\" cy=\"" + Number(e.centre.y) + "\" r=\"" + Number(e.radius) +
             "\" fill=\"none\" stroke-width=\"" + Number(e.width) + "\" stroke=" + stroke + "/>\n";
    }
    case Element::Kind::kPolygon: {
      std::string points;
      for (const raster::Point& p : e.points) points += (points.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
      return "  <polygon points=\"" + points + "\" fill=" + paint + "/>\n";
    }
  }
  // Reached only for a kind outside the three, and then the element adds nothing.
  return {};
}

raster::Paint RasterPaint(const Fill& fill) {
  std::vector<raster::Stop> stops;
  // Each stop's alpha goes into its colour, so gradient stops keep their opacity.
  for (const GradientStop& s : fill.stops) stops.push_back({s.at, raster::Hex(s.rgb, s.alpha)});
  if (IsSolid(fill)) return raster::Solid(stops[0].colour);
  return raster::LinearGradient(fill.from, fill.to, std::move(stops));
}

raster::Shape RasterShape(const Element& e) {
  switch (e.kind) {
    case Element::Kind::kRoundedBox: return raster::RoundedBox(e.box, e.radius);
    case Element::Kind::kRing: return raster::Outline(raster::Circle(e.centre, e.radius), e.width);
    case Element::Kind::kPolygon: return raster::Polygon(e.points);
  }
  // A zero-radius circle is the fallback for any other kind.
  return raster::Circle({0, 0}, 0);
}

}  // namespace

std::string IconSvg(const std::vector<Element>& design) {
  std::string defs, body;
  for (size_t i = 0; i < design.size(); ++i) {
    // SvgPaint runs before SvgElement, so the defs are appended in element order.
    body += SvgElement(design[i], SvgPaint(design[i].fill, static_cast<int>(i), &defs));
  }
  const std::string size = Number(kDesignSize);
  // The defs block is left out when no element has a gradient.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size +
         " " + size + "\">\n" + (defs.empty() ? "" : "  <defs>\n" + defs + "  </defs>\n") + body + "</svg>\n";
}

raster::Canvas PaintIcon(const std::vector<Element>& design, int size) {
  raster::Canvas canvas(size, size);
  // A size of 64 gives a scale of 0.125, so the design point (256,272) lands at (32,34).
  const raster::Painter painter = raster::Painter(canvas).Scaled(static_cast<float>(size) / kDesignSize);
  for (const Element& e : design) painter.Fill(RasterShape(e), RasterPaint(e.fill));
  return canvas;
}

}  // namespace icons
