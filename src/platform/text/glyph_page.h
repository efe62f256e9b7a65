#pragma once

#include <cstdint>

#include "platform/math.h"

class Font;
struct Texture;

/// The one texture that holds the letters drawn lately. When it is full it takes no more, until it starts afresh at the
/// next `BeginPicture`.
namespace GlyphPage {

struct Entry {
  /// In pixels from the pen, with y up.
  Rect box;
  Vec2 uv_min, uv_max;
};

/// `weight` thickens the letter by this many pixels all round: for bold letters and for outlines.
Entry Get(Font& font, unsigned glyph, int pixel_size, float weight);

Texture* texture();
void BeginPicture();
/// Letters were left out since `BeginPicture`.
bool has_overflowed();
/// Entries hold while this stays the same.
uint64_t generation();

}  // namespace GlyphPage
