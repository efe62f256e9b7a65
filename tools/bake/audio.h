#pragma once

#include "tools/bake/output.h"

namespace bake {

/// `SFX/<name>.wav` for each recipe `<name>.sox` in the folder.
std::vector<Product> SoundProducts(const fs::path& folder);

/// A looping `Music/<name>.ogg` for each score `<name>.abc` in the folder.
std::vector<Product> MusicProducts(const fs::path& folder);

}  // namespace bake
