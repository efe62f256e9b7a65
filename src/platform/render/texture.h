#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

/// A picture on the graphics card. One with a file is read when it is first drawn, and dropped when it has not been
/// drawn for a while; the others are single-channel pictures that the engine paints itself.
struct Texture {
  std::string file;
  bool repeats = false;
  unsigned gl_name = 0;
  uint64_t last_picture = 0;
  /// Drawn from a smaller level too when it is shown small.
  bool has_levels = false;
  /// Filtered linearly, both when shown smaller and larger, and without levels read as through a sampler of the
  /// largest level.
  bool linear = false;
  /// In texels; read from the file when first asked for.
  int width = 0, height = 0;
};

namespace Textures {

/// Lives for the whole run.
Texture* ForFile(const std::string& asset_path, bool repeats);
/// Plain white.
Texture* White();
/// Fills in the size of a texture with a file from the file.
void ReadSizeOf(Texture& texture);
/// In texels, of a texture with a file. Asked for each quad, so the file is read only the first time.
inline Vec2 SizeOf(Texture& texture) {
  if (texture.width == 0) ReadSizeOf(texture);
  return {static_cast<float>(texture.width), static_cast<float>(texture.height)};
}
void Bind(Texture& texture);

/// Makes `texture` a clear square of coverage values, which draw as white.
void Clear(Texture& texture, int size);
void Write(Texture& texture, int x, int y, int width, int height, const uint8_t* coverage);

/// Rises whenever a painted texture is cleared or written, so that a picture that looks the same may not be.
uint64_t changes();

/// Frees those with a file that were last drawn before a picture.
void DropOlderThan(uint64_t picture);

struct Bitmap {
  int width = 0, height = 0;
  /// Straight alpha, top row first.
  std::vector<uint8_t> rgba;
};

/// Both give a size of 0 for a file that cannot be read.
Bitmap Decode(const std::string& asset_path);
Bitmap ReadSize(const std::string& asset_path);

}  // namespace Textures
