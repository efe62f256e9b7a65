#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math.h"

/// The window's pixels cut into square tiles, each holding a small number: which of them a picture must draw afresh,
/// and how. Tiles are counted from the bottom left, as the drawing context counts pixels.
class TileMask {
 public:
  /// Pixels along a side: small enough that a small thing that moves marks little round it, large enough that the
  /// boxes to draw stay few.
  static constexpr int kTile = 16;

  /// All tiles of a window of `size` pixels hold 0.
  void Reset(Vec2 size);
  /// Every tile holds `value`.
  void Fill(uint8_t value);
  /// Raises to `value` each tile that a box of pixels touches, or comes within a pixel of.
  void Raise(Rect pixels, uint8_t value);
  /// The tiles that `Raise` raises for a box, as the first and last column and the first and last row; a box of
  /// negative size stands for the whole window.
  std::array<int, 4> Touched(Rect pixels) const;
  /// Where a tile stands in a list that holds something for each tile, row by row from the bottom.
  size_t IndexOf(int column, int row) const { return static_cast<size_t>(row * columns_ + column); }
  uint8_t at(int column, int row) const { return tiles_[IndexOf(column, row)]; }
  uint8_t& at(int column, int row) { return tiles_[IndexOf(column, row)]; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }

  /// Whole pixels: left, bottom, width and height.
  using Box = std::array<int, 4>;
  /// Boxes that cover, once, the tiles for which `take` holds, given a tile's column and row.
  template <class Take>
  std::vector<Box> Boxes(Take take) const;
  /// Pixels of the window within tiles for which `take` holds, given a tile's column and row.
  template <class Take>
  double Pixels(Take take) const;

  /// How many of the `pixels` that a picture within `box` shades lie within tiles of at least `least`: by the share of
  /// the tiles that the box touches which are such. Counts from the sums that `Sum` made.
  double Within(Rect box, double pixels) const;
  /// Counts the tiles of at least `least` for `Within`, after the last change.
  void Sum(uint8_t least);

 private:
  Box TileBox(int column, int row, int columns, int rows) const;

  Vec2 size_;
  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> tiles_;
  /// The number of pixels counted by `Sum` in the tiles below and left of each corner of a tile.
  std::vector<double> sums_;
};

template <class Take>
std::vector<TileMask::Box> TileMask::Boxes(Take take) const {
  // Runs of tiles along each row, joined with the same run of the rows above while it goes on.
  std::vector<Box> boxes;
  std::vector<uint8_t> done(tiles_.size());
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      if (done[static_cast<size_t>(row * columns_ + column)] || !take(column, row)) continue;
      int width = 1;
      // A box begun in a row below ends where the tiles beside it are not taken, so this run stops short of it.
      while (column + width < columns_ && take(column + width, row)) ++width;
      int height = 1;
      const auto row_takes = [&](int above) {
        for (int i = column; i < column + width; ++i) {
          if (done[static_cast<size_t>(above * columns_ + i)] || !take(i, above)) return false;
        }
        // A wider run above is left for a box of its own.
        return (column == 0 || !take(column - 1, above)) &&
               (column + width == columns_ || !take(column + width, above));
      };
      while (row + height < rows_ && row_takes(row + height)) ++height;
      for (int r = row; r < row + height; ++r) {
        for (int i = column; i < column + width; ++i) done[static_cast<size_t>(r * columns_ + i)] = 1;
      }
      boxes.push_back(TileBox(column, row, width, height));
      column += width - 1;
    }
  }
  return boxes;
}

template <class Take>
double TileMask::Pixels(Take take) const {
  double pixels = 0;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      if (!take(column, row)) continue;
      const Box box = TileBox(column, row, 1, 1);
      pixels += static_cast<double>(box[2]) * box[3];
    }
  }
  return pixels;
}
