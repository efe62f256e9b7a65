#include "platform/render/still_picture.h"

#include <GLES3/gl3.h>

namespace {

/// The kept layer is shaded over the whole screen: it pays only where the draw calls that it stands for shade more.
constexpr double kLeastScreensSpared = 1.5;
/// The kept world is copied, which costs about as much as the opaque backdrop that it always holds.
constexpr double kLeastScreensCopied = 1.2;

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
  // What the kept pictures show is seen, though not drawn: its pages are in use.
  canvases.MarkDrawn(0, first_run_);
  if (world) world->MarkDrawn(0, first_world_run_);
  int calls = 0;
  if (world_kept_) {
    const auto width = static_cast<GLint>(frame.size.x), height = static_cast<GLint>(frame.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, world_pixels_.frame_buffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    ++calls;
  } else if (frame.clears) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (world) calls += world->Draw(first_world_run_, world->run_count());
  if (kept_) calls += layer_.Draw(0, layer_.run_count());
  return calls + canvases.Draw(first_run_, canvases.run_count());
}

double StillPicture::pixels_shaded() const {
  if (!canvases_) return 0;
  const double copy = world_kept_ ? static_cast<double>(last_size_.x * last_size_.y) : 0;
  return pixels_kept_ + copy + (world_ ? world_->PixelsShaded(first_world_run_) : 0) +
         (kept_ ? layer_.PixelsShaded() : 0) + canvases_->PixelsShaded(first_run_);
}

void StillPicture::OffScreen::Bind(Vec2 wanted) {
  if (size != wanted) {
    const auto width = static_cast<GLsizei>(wanted.x), height = static_cast<GLsizei>(wanted.y);
    if (pixels.gl_name) glDeleteTextures(1, &pixels.gl_name);
    glGenTextures(1, &pixels.gl_name);
    glBindTexture(GL_TEXTURE_2D, pixels.gl_name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (!frame_buffer) glGenFramebuffers(1, &frame_buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels.gl_name, 0);
    size = wanted;
    pixels.width = width;
    pixels.height = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame_buffer);
}

void StillPicture::Keep(const Frame& frame, size_t runs) {
  layer_pixels_.Bind(frame.size);
  // Clear, so that the world shows through wherever the canvases let it.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  frame.canvases.Draw(0, runs);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // One texel to a pixel, premultiplied as all that is drawn.
  const Rect all{-1, -1, 2, 2};
  layer_.Begin({}, {0, 0, frame.size.x, frame.size.y}, Colors::kWhite);
  layer_.Box(&layer_pixels_.pixels, {0, 0}, {1, 1}, {}, all, Colors::kWhite, {Shader::Unlit});
  kept_ = true;
  kept_runs_ = runs;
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

void StillPicture::Forget() {
  layer_pixels_ = world_pixels_ = {};
  last_size_ = {};
  kept_ = world_kept_ = false;
  seal_ = world_seal_ = std::nullopt;
}
