/*
 * Draws a labelled overview picture of selected sprites. The work runs in two passes: the first
 * picks the sprites and assigns each a cell in left-to-right rows, and only when it ends is the
 * sheet's height known. The second creates the surface and paints the cells on it. Cells point
 * into the caller's sprite list, which must stay unchanged until painting is over.
 */
#include "tools/bake/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/drawing.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 8;
// 784 pixels, so that two of the largest pictures share a row: 8 + 792 + 792 = 1592, within 1600.
constexpr int kLargestSide = kSheetWidth / 2 - 2 * kGap;
constexpr int kLabelHeight = 14;
constexpr int kLetterWidth = 6;

struct Cell {
  const Sprite* sprite;
  std::string label;
  int x, y, width, height;
};

/// The path without its folder, unless that would leave a bare number.
std::string Label(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  // "digits/7" keeps its whole path, while "icons/gem" becomes "gem". A path without a slash
  // passes through unchanged, since npos + 1 is 0.
  return name.find_first_not_of("0123456789") == name.npos ? path : name;
}

void PaintCell(cairo_t* canvas, const Cell& cell) {
  cairo_set_source_rgb(canvas, 0.50, 0.56, 0.66);
  cairo_rectangle(canvas, cell.x, cell.y, cell.width, cell.height);
  cairo_fill(canvas);
  // The drawn surface is a temporary; cairo takes its own reference to it, which keeps it alive
  // for the paint below.
  cairo_set_source_surface(canvas, Draw(*cell.sprite, cell.width, cell.height).get(), cell.x, cell.y);
  cairo_paint(canvas);
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_move_to(canvas, cell.x, cell.y + cell.height + kLabelHeight - 3);
  cairo_show_text(canvas, cell.label.c_str());
}

}  // namespace

void WriteContactSheet(const std::vector<Sprite>& sprites, const Words& prefixes, double zoom, const fs::path& file) {
  std::vector<Cell> cells;
  int x = kGap, y = kGap, bottom = 0;
  for (const Sprite& sprite : sprites) {
    if (std::none_of(prefixes.begin(), prefixes.end(), [&](auto& prefix) { return sprite.path.starts_with(prefix); }))
      continue;
    // Sprite sizes are in baked pixels, so zoom 1 divides by 1.5: 300 becomes 200. The second term
    // caps the longer side and keeps the proportions.
    const double scale = std::min(zoom / kBakeScale, 1.0 * kLargestSide / std::max(sprite.width, sprite.height));
    const int width = static_cast<int>(std::ceil(sprite.width * scale));
    const int height = static_cast<int>(std::ceil(sprite.height * scale));
    const std::string label = Label(sprite.path);
    // A long label may be wider than its picture; its width is estimated from the letter count.
    const int advance = std::max(width, static_cast<int>(label.size()) * kLetterWidth) + kGap;
    if (x + advance > kSheetWidth) {
      x = kGap;
      y = bottom;
    }
    cells.push_back({&sprite, label, x, y, width, height});
    x += advance;
    bottom = std::max(bottom, y + height + kLabelHeight + kGap);
  }
  // Also reached when no prefixes are given, as none_of holds for an empty list.
  if (cells.empty()) throw Error(file, "no sprite has such a path");

  const Surface sheet = NewSurface(kSheetWidth, bottom);
  const Canvas canvas = NewCanvas(sheet);
  cairo_set_source_rgb(canvas.get(), 0.44, 0.50, 0.60);
  cairo_paint(canvas.get());
  for (const Cell& cell : cells) PaintCell(canvas.get(), cell);
  if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw Error(file, "cannot be written");
}

}  // namespace bake
