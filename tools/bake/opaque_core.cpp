#include "tools/bake/opaque_core.h"

#include <algorithm>
#include <vector>

namespace bake {
namespace {

/// Counts the pixels that are not fully opaque in any rectangle in constant time.
class Translucency {
 public:
  explicit Translucency(const Image& image)
      : width_(image.width), height_(image.height), sums_(static_cast<size_t>(width_ + 1) * (height_ + 1)) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const bool translucent = image.pixels[static_cast<size_t>(y) * width_ + x].a < 255;
        At(x + 1, y + 1) = At(x, y + 1) + At(x + 1, y) - At(x, y) + translucent;
      }
    }
  }

  /// Whether the pixels from `left` up to `right` and from `top` up to `bottom`, grown by the margin, are all opaque:
  /// the rectangle may be drawn unblended. Beyond the image lies what the page holds beside it, which counts as clear.
  bool Solid(int left, int top, int right, int bottom) const {
    left -= kCoreMargin, top -= kCoreMargin, right += kCoreMargin, bottom += kCoreMargin;
    if (left < 0 || top < 0 || right > width_ || bottom > height_) return false;
    return At(right, bottom) - At(left, bottom) - At(right, top) + At(left, top) == 0;
  }

 private:
  int& At(int x, int y) { return sums_[static_cast<size_t>(y) * (width_ + 1) + x]; }
  int At(int x, int y) const { return sums_[static_cast<size_t>(y) * (width_ + 1) + x]; }

  int width_, height_;
  std::vector<int> sums_;
};

/// Grows an even inset until the rectangle within is solid, then pulls each side out as far as it stays so.
std::optional<std::array<int, 4>> Even(const Translucency& pixels, int width, int height) {
  int inset = 0;
  while (2 * inset < std::min(width, height) && !pixels.Solid(inset, inset, width - inset, height - inset)) ++inset;
  if (2 * inset >= std::min(width, height)) return std::nullopt;
  int left = inset, top = inset, right = width - inset, bottom = height - inset;
  for (bool moved = true; moved;) {
    moved = false;
    if (left > 0 && pixels.Solid(left - 1, top, right, bottom)) --left, moved = true;
    if (right < width && pixels.Solid(left, top, right + 1, bottom)) ++right, moved = true;
    if (top > 0 && pixels.Solid(left, top - 1, right, bottom)) --top, moved = true;
    if (bottom < height && pixels.Solid(left, top, right, bottom + 1)) ++bottom, moved = true;
  }
  return std::array{left, height - bottom, width - right, top};
}

/// The solid rectangle of the largest area: for each row as the bottom, the tallest solid columns above it, and the
/// widest span of them at each height.
std::optional<std::array<int, 4>> Largest(const Translucency& pixels, int width, int height) {
  std::vector<int> tall(static_cast<size_t>(width), 0);
  long best_area = 0;
  std::array<int, 4> best{};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) tall[x] = pixels.Solid(x, y, x + 1, y + 1) ? tall[x] + 1 : 0;
    // Columns still open, each with the leftmost column its height reaches back to.
    std::vector<std::pair<int, int>> open;
    for (int x = 0; x <= width; ++x) {
      const int here = x < width ? tall[x] : 0;
      int start = x;
      while (!open.empty() && tall[open.back().first] >= here) {
        const auto [column, reach] = open.back();
        open.pop_back();
        const long area = static_cast<long>(tall[column]) * (x - reach);
        if (area > best_area) {
          best_area = area;
          best = {reach, height - (y + 1), width - x, y + 1 - tall[column]};
        }
        start = reach;
      }
      if (x < width) open.emplace_back(x, start);
    }
  }
  if (best_area == 0) return std::nullopt;
  return best;
}

}  // namespace

std::optional<std::array<int, 4>> OpaqueCore(const Image& image, const std::array<int, 4>& border) {
  const Translucency pixels(image);
  if (border != std::array<int, 4>{}) return Even(pixels, image.width, image.height);
  return Largest(pixels, image.width, image.height);
}

}  // namespace bake
