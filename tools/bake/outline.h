#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/drawing.h"

namespace bake {

/// What the game needs to know of a sprite's pixels to draw no more of it than shows, and to draw it cheaply.
struct Outline {
  /// Every pixel is fully opaque, so the sprite may be drawn without blending.
  bool opaque = false;
  /// The middle of the nine slices, and the pixels that filtering reaches from it, are fully clear.
  bool hollow = false;
  /// A convex polygon, in baked pixels from the top left, that holds every pixel that is not fully clear with a
  /// margin for filtering down to a quarter of the baked size, and stays within the sprite. Its corners go round;
  /// there are 3 to 8 of them.
  std::vector<std::array<double, 2>> corners;
  /// The same with the narrower margin that is enough down to half the baked size.
  std::vector<std::array<double, 2>> sharp_corners;
  /// Of a sprite that is not opaque all over: the part of it that is, as `OpaqueCore` finds it.
  std::optional<std::array<int, 4>> core;
};

/// Chooses the polygon that costs least to draw: each extra pair of corners is a quad more for the rasteriser, which
/// pays off only where it spares enough clear pixels.
Outline Trace(const Image& image, const std::array<int, 4>& border);

/// A line for the page's shape index: the path, opaque, hollow, the two sets of corners and the core, if any.
std::string ShapeLine(const std::string& path, const Outline& outline);

}  // namespace bake
