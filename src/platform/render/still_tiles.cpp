#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

#include "platform/render/still_picture.h"

// Drawing afresh only the tiles of the screen where the picture changed, over the picture before kept whole.

namespace {

/// What a tile planned draws afresh.
constexpr uint8_t kCanvases = 1, kWorld = 2;

}  // namespace

bool StillPicture::PlanTiles(const Frame& frame) {
  // Both pictures must tell what they drew, piece by piece.
  const Batch* world = frame.world;
  const auto tells = [](const Batch* batch) { return !batch || batch->keeps_pieces(); };
  if (!world != !frame.world_before || !tells(world) || !tells(frame.world_before) || !tells(&frame.canvases) ||
      !tells(&frame.canvases_before))
    return false;
  planned_.Reset(frame.size);
  FindFirstChanges(frame);
  MeasureDepths(frame);
  // Where the world changed it is drawn again, unless the canvases over it hide it there.
  if (world) {
    world->ForEachChange(*frame.world_before, [this](Rect box, size_t) { planned_.Raise(box, kWorld); });
    for (int row = 0; row < planned_.rows(); ++row) {
      for (int column = 0; column < planned_.columns(); ++column) {
        if (Hides(column, row)) planned_.at(column, row) = 0;
      }
    }
  }
  // Where the canvases changed they are drawn again over the kept layer, and over the world where that shows.
  for (int row = 0; row < planned_.rows(); ++row) {
    for (int column = 0; column < planned_.columns(); ++column) {
      uint8_t& tile = planned_.at(column, row);
      if (first_changes_[planned_.IndexOf(column, row)] == std::numeric_limits<uint32_t>::max()) continue;
      tile = std::max(tile, Hides(column, row) ? kCanvases : kWorld);
    }
  }

  // The whole picture is copied to the screen; the tiles planned are drawn as the layers would be, but only there.
  const double screen = static_cast<double>(frame.size.x * frame.size.y);
  pixels_tiled_ = screen;
  planned_.Sum(kWorld);
  if (world_kept_) pixels_tiled_ += planned_.Pixels([this](int c, int r) { return planned_.at(c, r) == kWorld; });
  if (world)
    world->ForEachQuad(first_world_run_,
                       [this](Rect box, double pixels) { pixels_tiled_ += planned_.Within(box, pixels); });
  planned_.Sum(kCanvases);
  pixels_tiled_ += planned_.Pixels([this](int c, int r) { return planned_.at(c, r) != 0; });
  frame.canvases.ForEachQuad(first_run_,
                             [this](Rect box, double pixels) { pixels_tiled_ += planned_.Within(box, pixels); });
  return true;
}

int StillPicture::DrawTiles(const Frame& frame) {
  const auto boxes = [this](auto take) { return planned_.Boxes(take); };
  const auto world_tiles = boxes([this](int c, int r) { return planned_.at(c, r) == kWorld; });
  const auto all_tiles = boxes([this](int c, int r) { return planned_.at(c, r) != 0; });
  if (all_tiles.empty()) return 0;

  // The stencil keeps the world to the tiles where it is drawn again, and the canvases to all that are: each tile
  // holds what it draws, written only where it held something else.
  glBindFramebuffer(GL_FRAMEBUFFER, whole_.frame_buffer);
  glEnable(GL_SCISSOR_TEST);
  for (const uint8_t value : {uint8_t{0}, kCanvases, kWorld}) {
    glClearStencil(value);
    for (const auto& [x, y, width, height] :
         boxes([&](int c, int r) { return planned_.at(c, r) == value && held_.at(c, r) != value; })) {
      glScissor(x, y, width, height);
      glClear(GL_STENCIL_BUFFER_BIT);
    }
  }
  if (!world_kept_ && frame.clears) {
    glClearColor(0, 0, 0, 1);
    for (const auto& [x, y, width, height] : world_tiles) {
      glScissor(x, y, width, height);
      glClear(GL_COLOR_BUFFER_BIT);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  held_ = planned_;

  int calls = 0;
  if (world_kept_ && !world_tiles.empty()) {
    world_pixels_.CopyTo(whole_.frame_buffer, world_tiles);
    ++calls;
  }
  glEnable(GL_STENCIL_TEST);
  if (frame.world && !world_tiles.empty()) {
    glStencilFunc(GL_EQUAL, kWorld, 0xff);
    calls += frame.world->Draw(first_world_run_, frame.world->run_count());
  }
  // Passes where the tile holds `kCanvases` or more.
  glStencilFunc(GL_LEQUAL, kCanvases, 0xff);
  // Where the canvases hide the world, the layer is written over what lies there, which costs less than blending:
  // what is drawn over it hides what it lets through.
  layer_tiles_.Begin({}, {0, 0, frame.size.x, frame.size.y}, Colors::kWhite);
  for (const uint8_t value : {kWorld, kCanvases}) {
    for (const auto& [x, y, width, height] : boxes([&](int c, int r) { return planned_.at(c, r) == value; })) {
      const Rect part{x / frame.size.x, y / frame.size.y, width / frame.size.x, height / frame.size.y};
      layer_tiles_.Box(&layer_pixels_.pixels, part.min(), part.max(), {},
                       {part.x * 2 - 1, part.y * 2 - 1, part.width * 2, part.height * 2}, Colors::kWhite,
                       {Shader::Unlit}, value == kCanvases);
    }
  }
  calls += layer_tiles_.Draw(0, layer_tiles_.run_count());
  calls += frame.canvases.Draw(first_run_, frame.canvases.run_count());
  glDisable(GL_STENCIL_TEST);
  return calls;
}
