/*
 * Pins down the arithmetic, order and text of BigNumber, and the rules of the number, random and
 * easing helpers. Exact cases stand in tables of input and expected text. Random draws are
 * repeated from a fixed seed and gathered into a set, so a test can state which outcomes are
 * possible, and one larger sample checks that weights are kept in proportion.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/big_number.h"
#include "foundation/number_ex.h"
#include "foundation/random_ex.h"
#include "foundation/simple_ease.h"

namespace {

using testing::ElementsAre;

// Sets the parts directly, giving sign * n * 1000^u. Big(5, 3) is 5 * 1000^3, or five billion.
BigNumber Big(float n, int u, int sign = 1) {
  BigNumber number;
  number.n = n;
  number.u = u;
  number._ = sign;
  return number;
}

/// Every result that a draw gives in many tries.
template <class Draw>
auto Outcomes(Draw draw) {
  // The fixed seed makes a failure repeatable, and the set returns the outcomes sorted and without
  // repeats.
  Random::Seed(1);
  std::set<decltype(draw())> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(draw());
  return seen;
}

TEST(BigNumber, CalculatesAndPrints) {
  // Units run from a to z for 1 to 26, A to Z for 27 to 52, then aa for 53. So 500 * 4 at 26 + 26
  // = 52 is 2000Z, shown as 2.00aa. Division by zero returns the number as it was, and infinity
  // becomes the largest float, 340.28 * 1000^12.
  const std::pair<BigNumber, const char*> cases[] = {{BigNumber(999) + 1, "1.00a"},
                                                     {BigNumber(1000) - 1, "999"},
                                                     {BigNumber(5) - 7, "-2"},
                                                     {-12'345'678, "-12.35b"},
                                                     {Big(1, 1) - Big(2, 20), "-2.00t"},
                                                     {Big(2, 10) + Big(5, 3), "2.00j"},
                                                     {BigNumber(2000) * 0.0001f, "0"},
                                                     {Big(500, 26, -1) * Big(4, 26, -1), "2.00aa"},
                                                     {Big(1, 53) / -2, "-500.00Z"},
                                                     {Big(3, 2) / Big(6, 1, -1), "-500"},
                                                     {Big(7, 104) / 0, "7.00aZ"},
                                                     {Big(7, 105) / BigNumber(), "7.00ba"},
                                                     {BigNumber(100).IncreasePercent(5), "105"},
                                                     {Big(999.999f, 1), "1000.00a"},
                                                     {INFINITY, "340.28l"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
  EXPECT_FLOAT_EQ((BigNumber(500) / BigNumber(2'000'000)).n, 0.00025f);
  EXPECT_EQ(static_cast<float>(BigNumber(-1500)), -1500);
}

TEST(BigNumber, HasOneZero) {
  // Different ways to reach nothing, among them a sum that cancels out, a quotient too small to
  // keep and NaN. They must share one record with a positive sign, or equal zeros would differ
  // when saved.
  for (const BigNumber zero : {-BigNumber(), BigNumber() * -3, Big(5, 9, -1) * 0, Big(5, 9, -1) + Big(5, 9),
                               Big(1, 0, -1) / Big(1, 40), BigNumber(-0.0f), BigNumber(NAN)}) {
    EXPECT_EQ(Records::ToJson(zero).Write(), R"({"n":0,"u":0,"_":1})");
  }
}

TEST(BigNumber, OrdersBySignThenSize) {
  const BigNumber rising[] = {Big(1, 5, -1), Big(9, 2, -1), -3, -2, 0, 0.5f, 999, Big(9, 2), Big(1, 5)};
  for (const BigNumber& a : rising) {
    // The array is sorted, so the order of two addresses is the order expected of their values.
    // This covers 81 pairs, each number with itself included.
    for (const BigNumber& b : rising) EXPECT_EQ(a <=> b, &a <=> &b) << a.ToString() << " " << b.ToString();
  }
}

TEST(NumberEx, GrowsInSinglePrecisionAndNamesRanks) {
  EXPECT_EQ(NumberEx::IncreasedPercent(100, 10), 110);
  // In single precision 1.07 is slightly too large, so the product lands just above 107 and goes
  // up to 108. With 10 percent the error vanishes in rounding and 110 stays.
  EXPECT_EQ(NumberEx::IncreasedPercent(100, 7), 108);
  EXPECT_EQ(NumberEx::IncreasedPercent(2'000'000'000, 50), INT32_MAX);
  // Sixty steps of 900 percent multiply by 10 each, which gives 2 * 10^60, and t is the 20th unit,
  // 1000^20.
  EXPECT_EQ(NumberEx::Geometric(BigNumber(2), 900, 60).ToString(), "2.00t");
  EXPECT_EQ(NumberEx::ToKMB(-1'234'567), "-1.23M");
  const std::pair<int, const char*> ranks[] = {{0, "-"},     {1, "1st"},   {3, "3rd"},    {4, "4th"},
                                               {12, "12th"}, {22, "22nd"}, {111, "111th"}};
  for (const auto& [rank, text] : ranks) EXPECT_EQ(NumberEx::ToOrdinal(rank), text);
}

TEST(RandomEx, KeepsTheEndRules) {
  enum class Suit { Club, Heart, Spade, Count };
  // The ends may come in either order. The lower one can be drawn and the upper one cannot, except
  // when both are equal.
  EXPECT_THAT(Outcomes([] { return RandomEx::Random(7, 3); }), ElementsAre(3, 4, 5, 6));
  EXPECT_THAT(Outcomes([] { return RandomEx::Random(5, 5); }), ElementsAre(5));
  EXPECT_THAT(Outcomes([] { return RandomEx::Percent(0, 100); }), ElementsAre(false));
  EXPECT_THAT(Outcomes([] { return RandomEx::Percent(100, 100); }), ElementsAre(true));
  EXPECT_THAT(Outcomes([] { return RandomEx::Gatcha({0, 1, 0, 1}); }), ElementsAre(1, 3));
  // With no weight at all the pick falls back to the first index.
  EXPECT_THAT(Outcomes([] { return RandomEx::Gatcha(std::vector<float>{0, 0}); }), ElementsAre(0));
  // The 1 leaves out Club, and the true leaves out Count, which only closes the enum.
  EXPECT_THAT(Outcomes([] { return RandomEx::SampleEnum<Suit>(1, true); }), ElementsAre(Suit::Heart, Suit::Spade));
  const OrderedMap<int, int> map = {{1, 10}, {2, 0}};
  EXPECT_THAT(Outcomes([&] { return RandomEx::Sample(map); }), ElementsAre(0, 10));
  EXPECT_THAT(Outcomes([&] { return RandomEx::SampleLight(map, [](int weight) { return weight; }); }), ElementsAre(10));

  int heavy = 0;
  for (int i = 0; i < 10'000; ++i) heavy += RandomEx::Gatcha({1, 3});
  // Index 1 has three of four parts, so 7500 of 10,000 are due. The spread is about 43, which
  // makes 200 a wide margin.
  EXPECT_NEAR(heavy, 7500, 200);
}

TEST(RandomEx, FailsWhenThereIsTooLittleToPickFrom) {
  // Both ends stay out, so only 1, 2 and 3 can be picked and asking for four must fail.
  EXPECT_THAT(RandomEx::IntArray_UnDuplicated(0, 4), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_THROW(RandomEx::IntArray_UnDuplicated(0, 4, 4), std::invalid_argument);
  // The list has three items but only two different values.
  EXPECT_FALSE(RandomEx::SamplesUnDuplicated(std::vector{1, 1, 2}, 3));
  EXPECT_THROW(RandomEx::Sample(std::vector<int>()), std::out_of_range);
}

TEST(SimpleEase, EveryCurveRunsFromStartToEndWithoutAJump) {
  using namespace SimpleEase;
  for (const auto ease : {Linear, SinIn, SinOut, SinInOut, QuadIn, QuadOut, QuadInOut, ExpoIn, ExpoOut, ExpoInOut,
                          ElasticIn, ElasticOut, ElasticOutIn, BounceIn, BounceOut, BounceInOut}) {
    // Times outside 0 to 1 hold the curve at its start or end.
    EXPECT_NEAR(ease(2, 3, -1), 2, 0.002);
    EXPECT_NEAR(ease(2, 3, 2), 3, 0.002);
    // Steps of a thousandth may change the value by at most 0.03, which lets steep elastic curves
    // pass but not a break between two pieces of a curve.
    for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(ease(2, 3, t), ease(2, 3, t + 0.001f), 0.03);
  }
}

}  // namespace
