/*
 * Marks the tiles that boxes of pixels touch, and estimates how much of a box's shading falls on
 * marked tiles. `Reset` sizes the grid and must come first. Once the marks are final, `Sum` builds
 * a table of running totals, from which `Within` answers for a box of whatever size with four
 * lookups.
 */
#include "platform/render/tile_mask.h"

#include <algorithm>
#include <cmath>

void TileMask::Reset(Vec2 size) {
  size_ = size;
  // A partial tile at the edge counts as a tile: 100 pixels need 7 columns. The sums have one more
  // column and row, which stay 0, so that lookups at the left and bottom edges need no special
  // case.
  columns_ = static_cast<int>(std::ceil(size.x / kTile));
  rows_ = static_cast<int>(std::ceil(size.y / kTile));
  tiles_.assign(static_cast<size_t>(columns_ * rows_), 0);
  sums_.assign(static_cast<size_t>((columns_ + 1) * (rows_ + 1)), 0);
}

void TileMask::Fill(uint8_t value) { std::fill(tiles_.begin(), tiles_.end(), value); }

// A box from 17 to 31 gives columns 1 to 2, since 31 + 1 reaches the next tile. The limits differ
// so that a box wholly outside the window gives a first beyond its last, and loops over it do
// nothing.
std::array<int, 4> TileMask::Touched(Rect pixels) const {
  // A pixel is drawn where its middle lies within a shape; the pixel beyond the box is taken too, for rounding.
  const auto first = [](float at, int count) {
    return std::clamp(static_cast<int>(std::floor((at - 1) / kTile)), 0, count);
  };
  const auto last = [](float at, int count) {
    return std::clamp(static_cast<int>(std::floor((at + 1) / kTile)), -1, count - 1);
  };
  // Written as a negation so that a size that is not a number also takes the whole window.
  if (!(pixels.width >= 0 && pixels.height >= 0)) pixels = {0, 0, size_.x, size_.y};
  return {first(pixels.x, columns_), last(pixels.max().x, columns_), first(pixels.y, rows_),
          last(pixels.max().y, rows_)};
}

void TileMask::Raise(Rect pixels, uint8_t value) {
  const auto [left, right, bottom, top] = Touched(pixels);
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column) at(column, row) = std::max(at(column, row), value);
  }
}

// Cut off at the window's edge: in a window 100 wide, column 6 starts at 96 and is 4 wide.
TileMask::Box TileMask::TileBox(int column, int row, int columns, int rows) const {
  const int left = column * kTile, bottom = row * kTile;
  const int right = std::min((column + columns) * kTile, static_cast<int>(size_.x));
  const int top = std::min((row + rows) * kTile, static_cast<int>(size_.y));
  return {left, bottom, right - left, top - bottom};
}

void TileMask::Sum(uint8_t least) {
  const auto sum = [this](int column, int row) -> double& {
    return sums_[static_cast<size_t>(row * (columns_ + 1) + column)];
  };
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Box box = TileBox(column, row, 1, 1);
      const double here = at(column, row) >= least ? static_cast<double>(box[2]) * box[3] : 0;
      // The tiles below and to the left are in both neighbouring sums, so they are taken off once.
      sum(column + 1, row + 1) = here + sum(column, row + 1) + sum(column + 1, row) - sum(column, row);
    }
  }
}

double TileMask::Within(Rect box, double pixels) const {
  if (box.width * box.height <= 0 || pixels <= 0) return 0;
  // The tiles that the box touches, and the share of their pixels that are counted: close enough for a measure.
  const auto tile = [](float at, int count) { return std::clamp(static_cast<int>(at / kTile), 0, count - 1); };
  const int left = tile(box.x, columns_), right = tile(box.max().x, columns_);
  const int bottom = tile(box.y, rows_), top = tile(box.max().y, rows_);
  const auto sum = [this](int column, int row) { return sums_[static_cast<size_t>(row * (columns_ + 1) + column)]; };
  // The total up to the far corner, less what lies left and below, plus the corner taken off
  // twice. If one of two whole tiles counts, that is 256 of 512 pixels, and half of `pixels` is
  // returned.
  const double counted = sum(right + 1, top + 1) - sum(left, top + 1) - sum(right + 1, bottom) + sum(left, bottom);
  const Box first = TileBox(left, bottom, right - left + 1, top - bottom + 1);
  return pixels * counted / (static_cast<double>(first[2]) * first[3]);
}
