#include "platform/render/still_picture.h"

#include <GLES3/gl3.h>

namespace {

/// The kept layer is shaded over the whole screen: it pays only where the draw calls that it stands for shade more.
constexpr double kLeastScreensSpared = 1.5;

}  // namespace

int StillPicture::Draw(const Frame& frame) {
  const Batch& canvases = frame.canvases;
  const size_t runs = canvases.sealed_runs();
  const double screen = static_cast<double>(frame.size.x * frame.size.y);
  // The kept draw calls must be the same as in the picture before: the layer then shows what drawing them would.
  const bool still = runs > 0 && !frame.fresh && frame.size == last_size_ &&
                     canvases.sealed_at() == frame.canvases_before.sealed_at() &&
                     runs == frame.canvases_before.sealed_runs() && canvases.SameRunsAs(frame.canvases_before, runs);
  last_size_ = frame.size;
  if (!still || canvases.PixelsShaded() - canvases.PixelsShaded(runs) < kLeastScreensSpared * screen) {
    kept_ = false;
  } else if (!kept_ || kept_runs_ != runs) {
    Keep(frame, runs);
  }
  // Sealing splits draw calls, and a covered screen that holds still is not drawn again only while they are alike:
  // the seal waits for what it pays for. Most pictures cover too little for it to be worth keeping their pieces.
  seal_ = std::nullopt;
  keeps_pieces_ = canvases.PixelsRoughly() >= kLeastScreensSpared * screen;
  if (keeps_pieces_ && !frame.fresh) {
    const size_t same = canvases.SameStartAs(frame.canvases_before);
    if (canvases.PixelsShadedBy(same) >= kLeastScreensSpared * screen) seal_ = same;
  }

  world_ = frame.world;
  canvases_ = &canvases;
  first_run_ = kept_ ? runs : 0;
  if (frame.clears) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  int calls = frame.world ? frame.world->Draw(0, frame.world->run_count()) : 0;
  if (kept_) calls += layer_.Draw(0, layer_.run_count());
  return calls + canvases.Draw(first_run_, canvases.run_count());
}

double StillPicture::pixels_shaded() const {
  if (!canvases_) return 0;
  return (world_ ? world_->PixelsShaded() : 0) + (kept_ ? layer_.PixelsShaded() : 0) +
         canvases_->PixelsShaded(first_run_);
}

void StillPicture::Keep(const Frame& frame, size_t runs) {
  const auto width = static_cast<GLsizei>(frame.size.x), height = static_cast<GLsizei>(frame.size.y);
  if (size_ != frame.size) {
    if (kept_pixels_.gl_name) glDeleteTextures(1, &kept_pixels_.gl_name);
    glGenTextures(1, &kept_pixels_.gl_name);
    glBindTexture(GL_TEXTURE_2D, kept_pixels_.gl_name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (!frame_buffer_) glGenFramebuffers(1, &frame_buffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_buffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept_pixels_.gl_name, 0);
    size_ = frame.size;
    kept_pixels_.width = width;
    kept_pixels_.height = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame_buffer_);
  // Clear, so that the world shows through wherever the canvases let it.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  frame.canvases.Draw(0, runs);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // One texel to a pixel, premultiplied as all that is drawn.
  const Rect all{-1, -1, 2, 2};
  layer_.Begin({}, {0, 0, size_.x, size_.y}, Colors::kWhite);
  layer_.Box(&kept_pixels_, {0, 0}, {1, 1}, {}, all, Colors::kWhite, {Shader::Unlit});
  kept_ = true;
  kept_runs_ = runs;
}

void StillPicture::Forget() {
  frame_buffer_ = 0;
  kept_pixels_.gl_name = 0;
  size_ = last_size_ = {};
  kept_ = false;
  seal_ = std::nullopt;
}
