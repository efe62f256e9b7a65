#include "tools/bake/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "tools/bake/opaque_core.h"

namespace bake {
namespace {

using Point = std::array<double, 2>;
using Polygon = std::vector<Point>;

/// Clear baked pixels kept round what shows. In theory filtering reaches half a texel beyond a pixel at the sharpest
/// level of a page, which the game samples for sprites drawn at down to about half their baked size, and 3 baked pixels
/// at the next, down to a quarter; the rasteriser was seen to reach a pixel further, and so each keeps one more.
constexpr int kSharpMargin = 2, kMargin = kCoreMargin;
/// What one more quad costs the rasteriser, in baked pixels of blending that it must spare to pay off. Measured in the
/// busiest fight, more corners for smaller savings cost more than they spared.
constexpr double kQuadCost = 1500;
constexpr size_t kMostCorners = 8;
/// An outline that spares less than a tenth of the box is not worth drawing.
constexpr double kLeastSaving = 0.9;

double Cross(Point o, Point a, Point b) { return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]); }

/// The convex hull, without points in line, going round so that every turn is positive.
Polygon Hull(Polygon points) {
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  Polygon hull(2 * points.size());
  size_t size = 0;
  const auto add = [&](Point point, size_t floor) {
    while (size >= floor && Cross(hull[size - 2], hull[size - 1], point) <= 0) --size;
    hull[size++] = point;
  };
  for (const Point& point : points) add(point, 2);
  const size_t lower = size + 1;
  for (size_t i = points.size() - 1; i-- > 0;) add(points[i], lower);
  hull.resize(size - 1);
  return hull;
}

double Area(const Polygon& polygon) {
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) twice += Cross({0, 0}, polygon[i], polygon[(i + 1) % polygon.size()]);
  return std::abs(twice) / 2;
}

bool Within(Point point, double width, double height) {
  constexpr double kSlack = 1e-6;
  return point[0] >= -kSlack && point[1] >= -kSlack && point[0] <= width + kSlack && point[1] <= height + kSlack;
}

/// The part of a convex polygon within the sprite's box.
Polygon ClipTo(Polygon polygon, double width, double height) {
  struct Side {
    int axis;
    double limit;
    bool below;
  };
  for (const Side& side : {Side{0, 0, false}, Side{0, width, true}, Side{1, 0, false}, Side{1, height, true}}) {
    const auto inside = [&](Point p) { return side.below ? p[side.axis] <= side.limit : p[side.axis] >= side.limit; };
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) == inside(b)) continue;
      const double t = (side.limit - a[side.axis]) / (b[side.axis] - a[side.axis]);
      kept.push_back({a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t});
    }
    polygon = std::move(kept);
  }
  return Hull(polygon);
}

/// Drops sides, each by extending its two neighbours until they meet, least added area first, until `count` corners
/// are left. None where that would leave the box.
std::optional<Polygon> Reduce(Polygon polygon, size_t count, double width, double height) {
  while (polygon.size() > count) {
    const size_t n = polygon.size();
    double least = std::numeric_limits<double>::infinity();
    size_t best = n;
    Point meeting{};
    for (size_t i = 0; i < n; ++i) {
      const Point before = polygon[(i + n - 1) % n], a = polygon[i], b = polygon[(i + 1) % n],
                  after = polygon[(i + 2) % n];
      const Point in{a[0] - before[0], a[1] - before[1]}, out{after[0] - b[0], after[1] - b[1]};
      const double turn = in[0] * out[1] - in[1] * out[0];
      if (turn <= 1e-9) continue;
      const double t = ((b[0] - a[0]) * out[1] - (b[1] - a[1]) * out[0]) / turn;
      const Point point{a[0] + in[0] * t, a[1] + in[1] * t};
      const double added = std::abs(Cross(a, point, b)) / 2;
      if (added < least && Within(point, width, height)) {
        least = added;
        best = i;
        meeting = point;
      }
    }
    if (best == n) return std::nullopt;
    polygon[best] = meeting;
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((best + 1) % n));
  }
  return polygon;
}

Polygon BoundingBox(const Polygon& polygon) {
  Point low = polygon[0], high = polygon[0];
  for (const Point& point : polygon) {
    for (int axis : {0, 1}) {
      low[axis] = std::min(low[axis], point[axis]);
      high[axis] = std::max(high[axis], point[axis]);
    }
  }
  return {low, {high[0], low[1]}, high, {low[0], high[1]}};
}

double Cost(const Polygon& polygon) {
  const double quads = std::ceil((static_cast<double>(polygon.size()) - 2) / 2);
  return Area(polygon) + kQuadCost * (quads - 1);
}

bool MiddleIsClear(const Image& image, const std::array<int, 4>& border) {
  if (border == std::array<int, 4>{}) return false;
  const int left = std::max(border[0] - kMargin, 0), right = std::min(image.width - border[2] + kMargin, image.width);
  const int top = std::max(border[3] - kMargin, 0), bottom = std::min(image.height - border[1] + kMargin, image.height);
  if (left >= right || top >= bottom) return false;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (image.pixels[static_cast<size_t>(y) * image.width + x].a > 0) return false;
    }
  }
  return true;
}

/// The polygon that costs least to draw round these spans of pixels that show, each a row and its first and last
/// column, kept `margin` pixels off them.
Polygon Cheapest(const std::vector<std::array<int, 3>>& spans, int margin, double width, double height) {
  Polygon shown;
  for (const auto& [y, first, last] : spans) {
    for (const double row : {y - margin, y + 1 + margin}) {
      shown.push_back({static_cast<double>(first - margin), row});
      shown.push_back({static_cast<double>(last + 1 + margin), row});
    }
  }
  const Polygon whole = Hull({{0, 0}, {width, 0}, {width, height}, {0, height}});
  const Polygon hull = shown.empty() ? whole : ClipTo(Hull(shown), width, height);
  if (hull.size() < 3) return whole;

  std::vector<Polygon> choices = {Hull(BoundingBox(hull))};
  for (const size_t count : {size_t{4}, size_t{6}, kMostCorners}) {
    if (hull.size() <= count) {
      choices.push_back(hull);
      break;
    }
    if (auto reduced = Reduce(hull, count, width, height)) choices.push_back(std::move(*reduced));
  }
  const Polygon& best = *std::min_element(choices.begin(), choices.end(),
                                          [](const Polygon& a, const Polygon& b) { return Cost(a) < Cost(b); });
  // Working out where to draw costs the game more than a few clear pixels spared.
  return Area(best) < kLeastSaving * Area(whole) ? best : whole;
}

}  // namespace

Outline Trace(const Image& image, const std::array<int, 4>& border) {
  Outline outline{.opaque = true, .hollow = MiddleIsClear(image, border)};
  std::vector<std::array<int, 3>> spans;
  for (int y = 0; y < image.height; ++y) {
    int first = image.width, last = -1;
    for (int x = 0; x < image.width; ++x) {
      const uint8_t alpha = image.pixels[static_cast<size_t>(y) * image.width + x].a;
      outline.opaque &= alpha == 255;
      if (alpha == 0) continue;
      first = std::min(first, x);
      last = x;
    }
    if (last >= 0) spans.push_back({y, first, last});
  }
  outline.corners = Cheapest(spans, kMargin, image.width, image.height);
  outline.sharp_corners = Cheapest(spans, kSharpMargin, image.width, image.height);
  if (!outline.opaque) outline.core = OpaqueCore(image, border);
  return outline;
}

std::string ShapeLine(const std::string& path, const Outline& outline) {
  std::ostringstream line;
  line << path << '\t' << outline.opaque << '\t' << outline.hollow;
  for (const auto* corners : {&outline.corners, &outline.sharp_corners}) {
    line << '\t';
    for (size_t i = 0; i < corners->size(); ++i) {
      // Hundredths are plenty within the margin, and keep rounding noise such as 1e-15 out of the file.
      const auto tidy = [](double value) { return std::round(value * 100) / 100 + 0.0; };
      line << (i ? " " : "") << tidy((*corners)[i][0]) << ' ' << tidy((*corners)[i][1]);
    }
  }
  line << '\t';
  if (outline.core)
    line << (*outline.core)[0] << ' ' << (*outline.core)[1] << ' ' << (*outline.core)[2] << ' ' << (*outline.core)[3];
  line << '\n';
  return line.str();
}

}  // namespace bake
