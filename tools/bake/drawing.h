#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "tools/bake/manifest.h"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(int width, int height);
Canvas NewCanvas(const Surface& surface);

/// Draws the sprite at this size, in pixels.
Surface Draw(const Sprite& sprite, int width, int height);

/// A colour with straight alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
  Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

  int width, height;
  std::vector<Pixel> pixels;
};

/// Draws the sprite at its baked size. Clear pixels beside the drawing take its colour, so that filtering leaves no
/// dark fringe.
Image Bake(const Sprite& sprite);

std::string EncodePng(const Image& image);

}  // namespace bake
