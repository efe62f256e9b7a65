#pragma once

#include "tools/bake/manifest.h"
#include "tools/bake/output.h"

namespace bake {

/// Packs the sprites into pages, and gives those and their index, `sprites.tsv`. The sprites must outlive the products.
std::vector<Product> AtlasProducts(const std::vector<Sprite>& sprites);

}  // namespace bake
