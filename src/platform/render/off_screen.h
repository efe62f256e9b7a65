#pragma once

#include <array>
#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"

class TileMask;

/// A picture off the screen, of the window's size: a frame buffer, its pixels and, where asked for, a stencil that
/// keeps drawing to chosen tiles. Its names live as long as the drawing context.
struct OffScreen {
  unsigned frame_buffer = 0, stencil = 0;
  Texture pixels{};
  Vec2 size;
  /// The driver can draw into it as made: some cannot with a stencil of its own.
  bool complete = false;
  /// Holds its rows upside down, as the window holds them, and its colours in the window's order where the driver has
  /// it: the software rasteriser then copies it to the window as a block of memory, where it would otherwise draw it
  /// pixel by pixel, which costs as much as drawing a picture. Whatever is drawn into it must be drawn upside down
  /// (`Batch::Target::upside_down_rows`), and it is only copied, never read. Set before it is first bound.
  bool upside_down = false;

  /// Draws into it from now on, made or made anew at `size`; says whether it was made anew, which leaves what it
  /// holds unknown.
  bool Bind(Vec2 size, bool with_stencil = false);
  /// Copies the boxes of pixels given, or all, to the same place of `target` (0 for the window).
  void CopyTo(unsigned target, const std::vector<std::array<int, 4>>& boxes) const;
  void CopyTo(unsigned target) const;
  /// Sets each tile of `opaque` to 1 where every pixel of it is opaque here, else to 0. Reads the pixels back, which
  /// waits for them: only for a picture kept for long.
  void FindOpaque(TileMask& opaque) const;
};
