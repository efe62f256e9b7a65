/*
 * Makes a picture off the screen, copies boxes of it to another frame buffer, and finds which of
 * its tiles are wholly opaque. `Bind` comes first: it makes the texture, frame buffer and stencil,
 * and sets the size by which the copies and the search for opaque tiles reckon their rows.
 */
#include "platform/render/off_screen.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

#include <array>
#include <cstring>

#include "platform/render/tile_mask.h"

namespace {

/// Pictures can be kept with their colours in the order blue, green, red, alpha.
bool HasBgra() {
  // Asked of the driver once, so the first call needs a current drawing context.
  static const bool has = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
  }();
  return has;
}

}  // namespace

bool OffScreen::Bind(Vec2 wanted, bool with_stencil) {
  const auto width = static_cast<GLsizei>(wanted.x), height = static_cast<GLsizei>(wanted.y);
  // A stencil added at the same size counts too: it starts with undefined contents, and the frame
  // buffer must be checked again.
  const bool anew = size != wanted || (with_stencil && !stencil);
  if (size != wanted) {
    // Storage from `glTexStorage2D` can never change its size, so a new size takes a new texture.
    // The frame buffer is kept, with the new texture attached.
    if (pixels.gl_name) glDeleteTextures(1, &pixels.gl_name);
    glGenTextures(1, &pixels.gl_name);
    glBindTexture(GL_TEXTURE_2D, pixels.gl_name);
    if (upside_down && HasBgra()) {
      // The order in which windows keep their colours; a copy between two orders is drawn, not moved.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    } else {
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (!frame_buffer) glGenFramebuffers(1, &frame_buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels.gl_name, 0);
    // The old stencil has the old size. With its name zeroed, the code below makes another where
    // one is asked for.
    if (stencil) glDeleteRenderbuffers(1, &stencil);
    stencil = 0;
    size = wanted;
    pixels.width = width;
    pixels.height = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame_buffer);
  if (with_stencil && !stencil) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  }
  if (anew) complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  return anew;
}

void OffScreen::CopyTo(unsigned target, const std::vector<std::array<int, 4>>& boxes) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_buffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  const int rows = static_cast<int>(size.y);
  for (const auto& [x, y, width, height] : boxes) {
    // Of 100 rows, a box at `y` 10 with `height` 20 is read from rows 70 to 90 and written from 30
    // down to 10.
    if (upside_down) {
      // Turned over once more on the way, so that the rows land as they stand.
      glBlitFramebuffer(x, rows - y - height, x + width, rows - y, x, y + height, x + width, y, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    } else {
      glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  }
  // Leaves `target` bound for reading as well as for drawing.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
}

void OffScreen::CopyTo(unsigned target) const {
  CopyTo(target, {{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}});
}

void OffScreen::FindOpaque(TileMask& opaque) const {
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  // Kept between calls, so that its memory is used again.
  static std::vector<uint8_t> rgba;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_buffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  opaque.Reset(size);
  // Each tile starts as opaque, and a single pixel with an alpha below 255 clears it.
  opaque.Fill(1);
  for (int y = 0; y < height; ++y) {
    // Alpha is the last of a pixel's four bytes: at a width of 100, row 2 starts at byte 803.
    const uint8_t* alpha = &rgba[static_cast<size_t>(y) * width * 4 + 3];
    for (int x = 0; x < width; ++x, alpha += 4) {
      if (*alpha != 255) opaque.at(x / TileMask::kTile, y / TileMask::kTile) = 0;
    }
  }
}
