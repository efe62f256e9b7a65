#include "platform/render/opaque_core.h"

#include <span>

namespace {

using Polygon = std::vector<Vec2>;

/// The part of a convex polygon on one side of a line of constant x (`axis` 0) or y (1): below `limit` where `below`.
/// Corners made on the line lie exactly on it, so that pieces cut along it, and the core, meet without a gap.
Polygon Cut(const Polygon& polygon, int axis, float limit, bool below) {
  const auto along = [axis](Vec2 p) { return axis == 0 ? p.x : p.y; };
  const auto inside = [&](Vec2 p) { return below ? along(p) <= limit : along(p) >= limit; };
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) kept.push_back(a);
    if (inside(a) == inside(b) || along(a) == limit || along(b) == limit) continue;
    const float t = (limit - along(a)) / (along(b) - along(a));
    Vec2 meeting = a + (b - a) * t;
    (axis == 0 ? meeting.x : meeting.y) = limit;
    kept.push_back(meeting);
  }
  // Corners that came out the same, where the line runs through one.
  Polygon distinct;
  for (const Vec2 p : kept) {
    if (distinct.empty() || p != distinct.back()) distinct.push_back(p);
  }
  while (distinct.size() > 1 && distinct.front() == distinct.back()) distinct.pop_back();
  return distinct;
}

float Area(const Polygon& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

/// The pieces of the polygon beside the core: below it and above it across the whole width, then left and right of it.
bool CutRim(std::span<const Vec2> outline, Rect core, std::vector<Vec2>& rim, std::array<int, 4>& corners) {
  const Polygon whole(outline.begin(), outline.end());
  const Polygon band = Cut(Cut(whole, 1, core.y, false), 1, core.max().y, true);
  const Polygon pieces[] = {Cut(whole, 1, core.y, true), Cut(whole, 1, core.max().y, false), Cut(band, 0, core.x, true),
                            Cut(band, 0, core.max().x, false)};
  rim.clear();
  corners = {};
  size_t count = 0;
  for (const Polygon& piece : pieces) {
    if (piece.size() < 3 || Area(piece) <= 1e-7f) continue;
    if (piece.size() > std::tuple_size_v<decltype(Sprite::outline)>) return false;
    corners[count++] = static_cast<int>(piece.size());
    rim.insert(rim.end(), piece.begin(), piece.end());
  }
  return true;
}

}  // namespace

void SetCore(Sprite& sprite, Rect core) {
  sprite.core = {};
  sprite.rim.clear();
  sprite.sharp_rim.clear();
  if (sprite.opaque || core.width <= 0 || core.height <= 0) return;
  const Vec2 box[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const auto outline = [&box](const std::array<Vec2, 8>& corners, int count) {
    return count > 0 ? std::span<const Vec2>(corners.data(), static_cast<size_t>(count)) : std::span<const Vec2>(box);
  };
  const std::span<const Vec2> wide = outline(sprite.outline, sprite.outline_corners);
  const std::span<const Vec2> sharp =
      sprite.sharp_outline_corners > 0 ? outline(sprite.sharp_outline, sprite.sharp_outline_corners) : wide;
  if (!CutRim(wide, core, sprite.rim, sprite.rim_corners) ||
      !CutRim(sharp, core, sprite.sharp_rim, sprite.sharp_rim_corners)) {
    sprite.rim.clear();
    sprite.sharp_rim.clear();
    return;
  }
  sprite.core = core;
}
