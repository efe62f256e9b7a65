#pragma once

#include "tools/bake/manifest.h"
#include "tools/bake/output.h"

namespace bake {

/// Packs the sprites into pages, and gives those, a shape index for each (`atlas/NAME_N.tsv`) and the index of them
/// all, `sprites.tsv`. The sprites must outlive the products.
std::vector<Product> AtlasProducts(const std::vector<Sprite>& sprites);

}  // namespace bake
