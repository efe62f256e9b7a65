#pragma once

#include <array>
#include <optional>

#include "tools/bake/drawing.h"

namespace bake {

/// Clear or translucent baked pixels kept away from the core: the margin of the wider outline, so that filtering at
/// down to a quarter of the baked size reads nothing but fully opaque texels inside it.
inline constexpr int kCoreMargin = 5;

/// A rectangle of the sprite, as its distances in baked pixels from the left, bottom, right and top edges, in which
/// every pixel and every pixel within `kCoreMargin` of it is fully opaque: it may be drawn without blending.
///
/// For a sprite with nine slices the core is the one most evenly inset from all four sides, which is the most that
/// stretching the middle keeps; for others it is the largest. None where no pixel qualifies.
std::optional<std::array<int, 4>> OpaqueCore(const Image& image, const std::array<int, 4>& border);

}  // namespace bake
