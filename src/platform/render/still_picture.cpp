#include "platform/render/still_picture.h"

#include <GLES3/gl3.h>

namespace {

/// The kept layer is shaded over the whole screen: it pays only where the draw calls that it stands for shade more.
constexpr double kLeastScreensSpared = 1.5;
/// The kept world is copied, which costs about as much as the opaque backdrop that it always holds.
constexpr double kLeastScreensCopied = 1.2;
/// After a picture that changed too much for tiles to pay, others are drawn layer by layer for about a second.
constexpr int kPicturesBeforeTilesAgain = 60;

/// The kept draw calls of `batch` are the same as those of `before`, gathered with the same seal.
bool SameSealed(const Batch& batch, const Batch& before) {
  const size_t runs = batch.sealed_runs();
  return runs > 0 && batch.sealed_at() == before.sealed_at() && runs == before.sealed_runs() &&
         batch.SameRunsAs(before, runs);
}

/// Where to seal the next picture, given this one as `batch` and the one before: where the two begin to differ, if
/// what comes before that shades enough to be kept. A seal before which all stayed the same stays where it is unless
/// the two differ from the same piece on twice in a row: where that piece jumps about, as a trail's growth does, the
/// seal would otherwise never be the same twice. `found` keeps where they differed the last time.
std::optional<size_t> SealFor(const Batch& batch, const Batch& before, size_t& found, double least_pixels) {
  const size_t same = batch.SameStartAs(before);
  const bool steady = same == std::exchange(found, same);
  if (batch.sealed_at() && same >= *batch.sealed_at() && !steady) return batch.sealed_at();
  if (batch.PixelsShadedBy(same) < least_pixels) return std::nullopt;
  return same;
}

}  // namespace

int StillPicture::Draw(const Frame& frame) {
  const Batch& canvases = frame.canvases;
  const size_t runs = canvases.sealed_runs();
  const double screen = static_cast<double>(frame.size.x * frame.size.y);
  // The kept draw calls must be the same as in the picture before: the layer then shows what drawing them would.
  const bool still = !frame.fresh && frame.size == last_size_;
  last_size_ = frame.size;
  pixels_kept_ = 0;
  if (!still || !SameSealed(canvases, frame.canvases_before) ||
      canvases.PixelsShaded() - canvases.PixelsShaded(runs) < kLeastScreensSpared * screen) {
    kept_ = false;
  } else if (!kept_ || kept_runs_ != runs) {
    Keep(frame, runs);
    pixels_kept_ += canvases.PixelsShaded() - canvases.PixelsShaded(runs);
  }
  const Batch* world = frame.world;
  const size_t world_runs = world ? world->sealed_runs() : 0;
  if (!kept_ || !still || !world || !frame.world_before || !SameSealed(*world, *frame.world_before)) {
    world_kept_ = false;
  } else if (!world_kept_ || world_runs_ != world_runs) {
    KeepWorld(frame, world_runs);
    pixels_kept_ += world->PixelsShaded() - world->PixelsShaded(world_runs);
  }

  ShowOpening(frame, still);
  ShowBar(frame, still);

  // Sealing splits draw calls, and a covered screen that holds still is not drawn again only while they are alike:
  // the seal waits for what it pays for. Most pictures cover too little for it to be worth keeping their pieces.
  keeps_pieces_ = canvases.PixelsRoughly() >= kLeastScreensSpared * screen;
  seal_ = keeps_pieces_ && !frame.fresh
              ? SealFor(canvases, frame.canvases_before, differed_at_, kLeastScreensSpared * screen)
              : std::nullopt;
  // The world keeps its pieces only while the layer over it is kept, so that a fight under no window pays nothing.
  world_seal_ = kept_ && world && frame.world_before
                    ? SealFor(*world, *frame.world_before, world_differed_at_, kLeastScreensCopied * screen)
                    : std::nullopt;

  world_ = world;
  canvases_ = &canvases;
  first_run_ = kept_ ? runs : 0;
  first_world_run_ = world_kept_ ? world_runs : 0;
  // All that the picture shows is seen, though what is kept, and what lies in tiles copied as they were, is not drawn:
  // its pages are in use.
  canvases.MarkDrawn(0, canvases.run_count());
  if (world) world->MarkDrawn(0, world->run_count());

  // Drawn whole off the screen, and then by tiles, while the layer is kept; for a while not, after tiles that did not
  // pay for the copy.
  if (!kept_) {
    tiles_wait_ = 0;
  } else if (tiles_wait_ > 0) {
    --tiles_wait_;
  }
  const bool tiles = kept_ && whole_shown_ && tiles_wait_ == 0 && PlanTiles(frame);
  // What is known of the tiles holds only from one picture drawn by them to the next.
  if (!tiles) ForgetDepths();
  if (tiles && pixels_tiled_ >= LayersPixels()) tiles_wait_ = kPicturesBeforeTilesAgain;
  if (kept_ && tiles_wait_ == 0 && whole_.Bind(frame.size, true)) {
    held_.Reset(frame.size);
    held_.Fill(255);
  }
  if (!kept_ || tiles_wait_ > 0 || !whole_.complete) {
    way_ = Way::Layers;
    whole_shown_ = false;
    return DrawLayers(frame, 0);
  }
  way_ = tiles ? Way::Tiles : Way::Whole;
  const int calls = tiles ? DrawTiles(frame) : DrawLayers(frame, whole_.frame_buffer);
  whole_.CopyTo(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  whole_shown_ = true;
  return calls + 1;
}

int StillPicture::DrawLayers(const Frame& frame, unsigned target) {
  int calls = 0;
  if (world_kept_) {
    world_pixels_.CopyTo(target);
    ++calls;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  if (!world_kept_ && frame.clears) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  size_t first_world_run = first_world_run_;
  if (opening_shown_) {
    opening_pixels_.CopyTo(target, {frame.world->shown_pixels()});
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    first_world_run = 1;
    ++calls;
  }
  if (frame.world) calls += frame.world->Draw(first_world_run, frame.world->run_count());
  if (kept_) calls += layer_.Draw(0, layer_.run_count());
  if (bar_shown_) {
    const auto [x, y, width, height] = frame.canvases.shown_pixels();
    bar_pixels_.CopyTo(target, {{x, kept_bar_rows_[0], width, kept_bar_rows_[1] - kept_bar_rows_[0]}});
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    return calls + 1 +
           frame.canvases.Draw(first_run_, frame.canvases.run_count(),
                               {.lowest_row = kept_bar_rows_[1], .ends = above_bar_});
  }
  return calls + frame.canvases.Draw(first_run_, frame.canvases.run_count());
}

double StillPicture::LayersPixels() const {
  const double copy = world_kept_ ? static_cast<double>(last_size_.x * last_size_.y) : 0;
  return copy + (world_ ? world_->PixelsShaded(first_world_run_) : 0) + (kept_ ? layer_.PixelsShaded() : 0) +
         canvases_->PixelsShaded(first_run_);
}

double StillPicture::pixels_shaded() const {
  if (!canvases_) return 0;
  switch (way_) {
    case Way::Layers: return pixels_kept_ + LayersPixels();
    case Way::Whole: return pixels_kept_ + LayersPixels() + static_cast<double>(last_size_.x * last_size_.y);
    case Way::Tiles: return pixels_kept_ + pixels_tiled_;
  }
  return 0;
}

void StillPicture::Keep(const Frame& frame, size_t runs) {
  layer_pixels_.Bind(frame.size);
  // Clear, so that the world shows through wherever the canvases let it.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  frame.canvases.Draw(0, runs);
  layer_pixels_.FindOpaque(opaque_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // One texel to a pixel, premultiplied as all that is drawn.
  const Rect all{-1, -1, 2, 2};
  layer_.Begin({}, {0, 0, frame.size.x, frame.size.y}, Colors::kWhite);
  layer_.Box(&layer_pixels_.pixels, {0, 0}, {1, 1}, {}, all, Colors::kWhite, {Shader::Unlit});
  kept_ = true;
  kept_runs_ = runs;
  ForgetDepths();
}

void StillPicture::KeepWorld(const Frame& frame, size_t runs) {
  world_pixels_.Bind(frame.size);
  if (frame.clears) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  frame.world->Draw(0, runs);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  world_kept_ = true;
  world_runs_ = runs;
}

void StillPicture::ShowOpening(const Frame& frame, bool still) {
  std::optional<Batch::Opening> opening;
  if (!kept_ && frame.world && frame.world->opens_opaque()) opening = frame.world->opening();
  if (!still) opening_kept_ = false;
  opening_shown_ = opening && opening_kept_ && opening->Near(*kept_opening_);
  // Kept anew once it stands still for two pictures, so that one which moves in every picture, as the world shakes, is
  // drawn as it is, not drawn and copied too.
  if (opening && !opening_shown_ && last_opening_ && opening->Near(*last_opening_) && KeepOpening(frame)) {
    kept_opening_ = opening;
    opening_kept_ = opening_shown_ = true;
  }
  last_opening_ = std::move(opening);
}

bool StillPicture::KeepOpening(const Frame& frame) {
  opening_pixels_.upside_down = true;
  opening_pixels_.Bind(frame.size);
  if (opening_pixels_.complete) {
    frame.world->Draw(0, 1, {.upside_down_rows = static_cast<int>(frame.size.y)});
    pixels_kept_ += frame.world->PixelsShaded() - frame.world->PixelsShaded(1);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return opening_pixels_.complete;
}

void StillPicture::ShowBar(const Frame& frame, bool still) {
  // The world is left undrawn under a bar across the bottom of the screen: the canvases alone draw there.
  std::array<int, 2> rows{};
  if (!kept_ && frame.world) rows = {frame.canvases.shown_pixels()[1], frame.world->shown_pixels()[1]};
  const bool has_bar = rows[1] > rows[0];
  if (has_bar) {
    frame.canvases.DescribeBelow(static_cast<float>(rows[1]), bar_, above_bar_);
  } else {
    bar_.clear();
  }
  if (!still) bar_kept_ = false;
  bar_shown_ = has_bar && bar_kept_ && rows == kept_bar_rows_ && bar_ == kept_bar_;
  // As the world's opening, kept anew once it stays the same for two pictures.
  if (has_bar && !bar_shown_ && rows == last_bar_rows_ && bar_ == last_bar_ && KeepBar(frame, rows)) {
    kept_bar_ = bar_;
    kept_bar_rows_ = rows;
    bar_kept_ = bar_shown_ = true;
  }
  std::swap(bar_, last_bar_);
  last_bar_rows_ = rows;
}

bool StillPicture::KeepBar(const Frame& frame, std::array<int, 2> rows) {
  bar_pixels_.upside_down = true;
  bar_pixels_.Bind(frame.size);
  if (bar_pixels_.complete) {
    frame.canvases.Draw(
        0, frame.canvases.run_count(),
        {.lowest_row = rows[0], .end_row = rows[1], .upside_down_rows = static_cast<int>(frame.size.y)});
    // What the calls shade in those rows, about.
    const auto end = static_cast<float>(rows[1]);
    frame.canvases.ForEachQuad(0, [&](Rect box, double pixels) {
      if (box.y < end) pixels_kept_ += pixels * std::min(1.0f, (end - box.y) / std::max(box.height, 1.0f));
    });
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return bar_pixels_.complete;
}

void StillPicture::Forget() {
  layer_pixels_ = world_pixels_ = whole_ = depth_pixels_ = opening_pixels_ = bar_pixels_ = {};
  opening_kept_ = opening_shown_ = bar_kept_ = bar_shown_ = false;
  bar_.clear();
  last_bar_.clear();
  last_bar_rows_ = {};
  kept_opening_ = last_opening_ = std::nullopt;
  ForgetDepths();
  last_size_ = {};
  kept_ = world_kept_ = whole_shown_ = false;
  way_ = Way::Layers;
  seal_ = world_seal_ = std::nullopt;
}
