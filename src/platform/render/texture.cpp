/*
 * Keeps one entry for each image path and puts its pixels on the graphics card only when the
 * texture is bound. Freeing a texture zeroes its GL name but keeps the entry, so the next bind
 * loads it again through the same pointer. Textures that the engine paints itself stay out of that
 * table: they are cleared to get storage, then written piece by piece, and both steps raise the
 * counter of changes.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>
#include <png.h>

#include <map>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/render.h"

namespace Textures {
namespace {

// Entries are not erased, and a map's nodes stay where they are as it grows, so the pointers given
// out by `ForFile` stay valid.
std::map<std::string, Texture> by_file;
uint64_t painted = 0;

// Beginning the read already tells the width and height, so without pixels nothing is decoded. The
// size is set only on success, and a width of 0 marks failure.
Bitmap Read(const std::string& asset_path, bool with_pixels) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Bitmap bitmap;
  if (png_image_begin_read_from_file(&image, Assets::Path(asset_path).c_str())) {
    image.format = PNG_FORMAT_RGBA;
    bitmap.rgba.resize(with_pixels ? PNG_IMAGE_SIZE(image) : 0);
    if (!with_pixels || png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) {
      bitmap.width = static_cast<int>(image.width);
      bitmap.height = static_cast<int>(image.height);
    }
  }
  if (bitmap.width == 0) Debug::LogError("Cannot read the picture " + asset_path);
  png_image_free(&image);
  return bitmap;
}

// Leaves the texture bound, which the callers rely on for their uploads.
void Create(Texture& texture) {
  if (!texture.gl_name) glGenTextures(1, &texture.gl_name);
  glBindTexture(GL_TEXTURE_2D, texture.gl_name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  texture.linear = true;
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Load(Texture& texture) {
  Bitmap bitmap = texture.file.empty() ? Bitmap{} : Decode(texture.file);
  if (bitmap.width == 0) bitmap = {1, 1, {255, 255, 255, 255}};
  for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    uint8_t* pixel = &bitmap.rgba[i];
    // Colour is multiplied by alpha before filtering, so that clear texels do not bleed their
    // colour into the edges. With rounding, 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  Create(texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.rgba.data());
  if (!texture.has_levels) return;
  // The gaps between sprites are too narrow for more than one smaller level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Bitmap Decode(const std::string& asset_path) { return Read(asset_path, true); }
Bitmap ReadSize(const std::string& asset_path) { return Read(asset_path, false); }

Texture* ForFile(const std::string& asset_path, bool repeats) {
  // Scenery is never shown small, and covers so much of the screen that a second level would slow software drawing.
  const bool has_levels =
      !asset_path.empty() && !asset_path.starts_with("atlas/biome") && !asset_path.starts_with("atlas/title");
  // The path alone is the key: the first call for it settles `repeats`.
  return &by_file.try_emplace(asset_path, Texture{asset_path, repeats, 0, 0, has_levels}).first->second;
}

Texture* White() {
  static Texture* const white = ForFile("", false);
  return white;
}

void ReadSizeOf(Texture& texture) {
  if (texture.file.empty()) return;
  const Bitmap size = ReadSize(texture.file);
  texture.width = size.width;
  texture.height = size.height;
}

// The picture number noted here is what `DropOlderThan` compares.
void Bind(Texture& texture) {
  if (!texture.gl_name) Load(texture);
  glBindTexture(GL_TEXTURE_2D, texture.gl_name);
  texture.last_picture = Screen::pictures_drawn();
}

uint64_t changes() { return painted; }

void Clear(Texture& texture, int size) {
  ++painted;
  Create(texture);
  // Green, blue and alpha all read the red channel, so a coverage of 255 gives opaque white, and
  // less gives white already multiplied by its alpha.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  const std::vector<uint8_t> nothing(static_cast<size_t>(size) * size);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, nothing.data());
}

void Write(Texture& texture, int x, int y, int width, int height, const uint8_t* coverage) {
  ++painted;
  glBindTexture(GL_TEXTURE_2D, texture.gl_name);
  // Rows of coverage are packed without padding; under GL's default alignment of 4, a row 5 wide
  // would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

void DropOlderThan(uint64_t picture) {
  for (auto& [file, texture] : by_file) {
    if (!texture.gl_name || texture.last_picture >= picture) continue;
    glDeleteTextures(1, &texture.gl_name);
    texture.gl_name = 0;
  }
}

}  // namespace Textures
