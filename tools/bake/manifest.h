#pragma once

#include <array>

#include "tools/bake/support.h"

namespace bake {

/// Baked pixels for each pixel of a 720p screen, so that 1080p is sharp.
constexpr double kBakeScale = 1.5;

/// One picture of the manifest, ready to be drawn.
struct Sprite {
  std::string path;  ///< What the game asks for.
  std::string atlas;
  std::string where;  ///< The manifest line and the source file, for error messages.
  std::string svg;    ///< The source with its view box, palettes and groups applied.
  std::string only;   ///< The one element to draw; empty for all.
  int width = 0;      ///< In baked pixels.
  int height = 0;
  std::array<double, 2> pivot{0.5, 0.5};
  std::array<int, 4> border{};  ///< Left, bottom, right, top, in baked pixels.
  bool repeat = false;
};

/// Reads `manifest.txt` in `art` with the sources and palettes that it names. The error lists every broken line.
std::vector<Sprite> ReadManifest(const fs::path& art);

}  // namespace bake
