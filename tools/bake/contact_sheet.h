#pragma once

#include "tools/bake/manifest.h"

namespace bake {

/// Writes a PNG of the sprites whose paths start with one of the prefixes, each over its name. At `zoom` 1 they are as
/// large as on a 720p screen; the very large ones are shrunk.
void WriteContactSheet(const std::vector<Sprite>& sprites, const Words& prefixes, double zoom, const fs::path& file);

}  // namespace bake
