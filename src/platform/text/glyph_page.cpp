/*
 * Renders letters with FreeType and keeps them on one shared texture. Get looks a letter up by
 * font, glyph, size and weight; on a miss Paint renders it, thickened if asked, and Store finds it
 * a place on the page. Once the page is full, new letters get an empty entry until BeginPicture
 * wipes the page and raises the generation, which tells holders of old entries to ask again.
 */
#include "platform/text/glyph_page.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <map>
#include <tuple>

#include "platform/render/texture.h"
#include "platform/text/font.h"

namespace GlyphPage {
namespace {

constexpr int kSize = 2048;
constexpr int kGap = 1;

Texture page;
std::map<std::tuple<const Font*, unsigned, int, int>, Entry> entries;
uint64_t page_generation = 0;
/// Letters are laid in shelves, left to right.
int shelf_x = 0, shelf_y = 0, shelf_height = 0;
// Starts as full so that the first BeginPicture makes the page.
bool is_full = true;

Entry Store(const FT_BitmapGlyph glyph) {
  const int width = static_cast<int>(glyph->bitmap.width), height = static_cast<int>(glyph->bitmap.rows);
  if (shelf_x + width + 2 * kGap > kSize) {
    // The next shelf starts below the tallest letter of this one.
    shelf_y += std::exchange(shelf_height, 0);
    shelf_x = 0;
  }
  is_full = is_full || shelf_y + height + 2 * kGap > kSize;
  if (is_full || width == 0 || width + 2 * kGap > kSize) return {};
  Textures::Write(page, shelf_x + kGap, shelf_y + kGap, width, height, glyph->bitmap.buffer);

  // The box takes in the gap, so that the edges fade out when a letter stands between pixels.
  const Vec2 size{static_cast<float>(width + 2 * kGap), static_cast<float>(height + 2 * kGap)};
  const Vec2 corner{static_cast<float>(shelf_x), static_cast<float>(shelf_y)};
  shelf_x += width + 2 * kGap;
  shelf_height = std::max(shelf_height, height + 2 * kGap);
  // The rows of the bitmap run down while the box has y up, so uv_min takes the lower edge of the
  // cell.
  return {{static_cast<float>(glyph->left - kGap), static_cast<float>(glyph->top - height - kGap), size.x, size.y},
          Vec2{corner.x, corner.y + size.y} / kSize,
          Vec2{corner.x + size.x, corner.y} / kSize};
}

Entry Paint(Font& font, unsigned index, int pixel_size, int weight_64ths) {
  FT_Face face = font.face();
  FT_Glyph glyph = nullptr;
  // At 72 dpi a point is a pixel, and sizes are in 64ths: 20 pixels at a scale of 1.06 give 1357.
  if (FT_Set_Char_Size(face, 0, std::lround(static_cast<float>(pixel_size) * font.scale * 64), 72, 72) != 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (weight_64ths > 0) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(face->glyph->library, &stroker);
    FT_Stroker_Set(stroker, weight_64ths, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, which when filled is the letter grown by the weight on all
    // sides; the glyph before it is freed.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  const bool is_painted = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  const Entry entry = is_painted ? Store(reinterpret_cast<FT_BitmapGlyph>(glyph)) : Entry{};
  FT_Done_Glyph(glyph);
  return entry;
}

}  // namespace

Entry Get(Font& font, unsigned glyph, int pixel_size, float weight) {
  const int weight_64ths = static_cast<int>(weight * 64);
  const auto [entry, is_new] = entries.try_emplace({&font, glyph, pixel_size, weight_64ths});
  // Empty results are stored too, so a letter left out stays out until the entries are cleared.
  if (is_new) entry->second = Paint(font, glyph, pixel_size, weight_64ths);
  return entry->second;
}

Texture* texture() { return &page; }
bool has_overflowed() { return is_full; }
uint64_t generation() { return page_generation; }

void BeginPicture() {
  if (!std::exchange(is_full, false)) return;
  Textures::Clear(page, kSize);
  entries.clear();
  shelf_x = shelf_y = shelf_height = 0;
  ++page_generation;
}

}  // namespace GlyphPage
