#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

#include "platform/render/still_picture.h"

// Finding, tile by tile, where the canvases hide the world up to the first piece that changes there, though the
// layer kept of them does not.

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
/// Each depth measured draws the pieces up to it once and reads the picture back: a few cover a window's cards.
constexpr size_t kMostDepths = 4;
/// Pictures between two measures, so that a picture whose changes wander pays for few.
constexpr int kPicturesBetweenMeasures = 60;

}  // namespace

void StillPicture::FindFirstChanges(const Frame& frame) {
  const size_t tiles = static_cast<size_t>(planned_.columns() * planned_.rows());
  // A window of as many tiles may hold them in other rows: what was found is kept only for tiles laid out alike.
  if (depths_.size() != tiles || depth_opaque_.columns() != planned_.columns() ||
      depth_opaque_.rows() != planned_.rows()) {
    depths_.assign(tiles, 0);
    depth_opaque_.Reset(frame.size);
  }
  first_changes_.assign(tiles, kNone);
  const size_t aligned = frame.canvases.ForEachChange(frame.canvases_before, [this](Rect box, size_t before) {
    const auto [left, right, bottom, top] = planned_.Touched(box);
    for (int row = bottom; row <= top; ++row) {
      for (int column = left; column <= right; ++column) {
        uint32_t& first = first_changes_[planned_.IndexOf(column, row)];
        first = std::min(first, static_cast<uint32_t>(std::min<size_t>(before, kNone - 1)));
      }
    }
  });
  // A depth holds while the pieces before it draw the same in the tile, and all of them stand where they stood.
  for (size_t i = 0; i < tiles; ++i) {
    if (depths_[i] > first_changes_[i] || depths_[i] > aligned) depths_[i] = 0;
  }
  if (depths_wait_ > 0) --depths_wait_;
}

void StillPicture::MeasureDepths(const Frame& frame) {
  const size_t seal = frame.canvases.sealed_at().value_or(0);
  // Tiles that changed, where the layer lets the world show, and the pieces before their first change there go on
  // past the layer's.
  std::vector<uint32_t> depths;
  for (int row = 0; row < planned_.rows(); ++row) {
    for (int column = 0; column < planned_.columns(); ++column) {
      const size_t i = planned_.IndexOf(column, row);
      if (first_changes_[i] != kNone && first_changes_[i] > seal && !opaque_.at(column, row) && depths_[i] == 0)
        depths.push_back(first_changes_[i]);
    }
  }
  if (depths.empty() || depths_wait_ > 0) return;
  depths_wait_ = kPicturesBetweenMeasures;
  std::sort(depths.begin(), depths.end());
  depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
  // Too many to measure each: split where they lie farthest apart, and measure each group at its smallest, which
  // draws fewer pieces than any tile of the group has alike: where those are opaque, so are all of them.
  std::vector<size_t> splits;
  for (size_t i = 1; i < depths.size(); ++i) splits.push_back(i);
  std::stable_sort(splits.begin(), splits.end(),
                   [&](size_t a, size_t b) { return depths[a] - depths[a - 1] > depths[b] - depths[b - 1]; });
  splits.resize(std::min(splits.size(), kMostDepths - 1));
  std::vector<uint32_t> measured{depths.front()};
  for (const size_t split : splits) measured.push_back(depths[split]);
  std::sort(measured.begin(), measured.end());

  TileMask found;
  for (size_t m = 0; m < measured.size(); ++m) {
    const uint32_t depth = measured[m];
    const uint32_t end = m + 1 < measured.size() ? measured[m + 1] : kNone;
    const auto in_group = [&](int column, int row) {
      const size_t i = planned_.IndexOf(column, row);
      return first_changes_[i] >= depth && first_changes_[i] < end && first_changes_[i] > seal &&
             !opaque_.at(column, row) && depths_[i] == 0;
    };
    // The kept layer, and over it the pieces after it up to the depth.
    depth_pixels_.Bind(frame.size);
    if (!depth_pixels_.complete) break;
    layer_pixels_.CopyTo(depth_pixels_.frame_buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, depth_pixels_.frame_buffer);
    frame.canvases.DrawBefore(first_run_, depth);
    depth_pixels_.FindOpaque(found);
    pixels_kept_ +=
        frame.size.x * frame.size.y + frame.canvases.PixelsShadedBy(depth) - frame.canvases.PixelsShadedBy(seal);
    for (int row = 0; row < planned_.rows(); ++row) {
      for (int column = 0; column < planned_.columns(); ++column) {
        if (!in_group(column, row)) continue;
        depths_[planned_.IndexOf(column, row)] = depth;
        depth_opaque_.at(column, row) = found.at(column, row);
      }
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
