#include "platform/render/tile_mask.h"

#include <gmock/gmock.h>

#include <random>

namespace {

constexpr int kTile = TileMask::kTile;

TEST(TileMaskTest, BoxesCoverEachTileTakenOnceAndNoOther) {
  // A window whose width and height are not whole tiles, marked at random, thinly and thickly.
  const Vec2 size{10 * kTile + 5, 7 * kTile + 3};
  std::mt19937 random(7);
  for (const int share : {10, 50, 90}) {
    TileMask mask;
    mask.Reset(size);
    for (int row = 0; row < mask.rows(); ++row) {
      for (int column = 0; column < mask.columns(); ++column)
        mask.at(column, row) = static_cast<int>(random() % 100) < share ? 1 : 0;
    }
    std::vector<int> covered(static_cast<size_t>(size.x * size.y));
    for (const auto& [x, y, width, height] : mask.Boxes([&](int c, int r) { return mask.at(c, r) == 1; })) {
      for (int py = y; py < y + height; ++py) {
        for (int px = x; px < x + width; ++px) ++covered.at(static_cast<size_t>(py * size.x + px));
      }
    }
    for (int py = 0; py < size.y; ++py) {
      for (int px = 0; px < size.x; ++px) {
        ASSERT_EQ(covered[static_cast<size_t>(py * size.x + px)], mask.at(px / kTile, py / kTile))
            << share << "% at " << px << ", " << py;
      }
    }
  }
}

TEST(TileMaskTest, ABoxRaisesTheTilesWithinAPixelOfItAndCountsItsShare) {
  TileMask mask;
  mask.Reset({8 * kTile, 4 * kTile});
  // Ends a pixel short of the third column, and reaches the first pixel of the second row.
  mask.Raise({kTile + 2.0f, 0.5f, kTile - 3.0f, kTile + 0.5f}, 2);
  mask.Raise({0, 0, 8.0f * kTile, 4.0f * kTile}, 1);
  const auto at = [&](int c, int r) { return static_cast<int>(mask.at(c, r)); };
  EXPECT_THAT((std::vector{at(0, 0), at(1, 0), at(2, 0), at(1, 1), at(1, 2)}), testing::ElementsAre(1, 2, 2, 2, 1));
  mask.Sum(2);
  EXPECT_DOUBLE_EQ(mask.Pixels([&](int c, int r) { return at(c, r) == 2; }), 4.0 * kTile * kTile);
  // Half of the tiles that a box over the first four columns of the bottom row touches are raised.
  EXPECT_DOUBLE_EQ(mask.Within({0, 0, 4.0f * kTile - 1, kTile - 1.0f}, 100), 50);
}

}  // namespace
