/*
 * Draws numbers, weighted indexes and distinct lists through the Random overloads, whose numeric
 * forms sort their two bounds before they ask the shared generator. The seeded functions build a
 * generator of their own, so they neither follow nor disturb the shared sequence. The two divisor
 * functions at the end involve no chance.
 */
#include "foundation/random_ex.h"

#include <numeric>

#include "platform/clock.h"

namespace RandomEx {
namespace {

template <class Weight>
int PickWeighted(std::span<const Weight> weights) {
  // With int weights 1 and 3 the roll is 0 to 3: 0 gives index 0, the rest index 1. The strict
  // comparison below passes over a weight of 0.
  const auto roll = static_cast<float>(Random(Weight(0), std::accumulate(weights.begin(), weights.end(), Weight(0))));
  Weight running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (static_cast<float>(running) > roll) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

int Random(int a, int b) { return Random::Range(std::min(a, b), std::max(a, b)); }
int64_t Random(int64_t a, int64_t b) { return Random(static_cast<int>(a), static_cast<int>(b)); }
float Random(float a, float b) { return Random::Range(std::min(a, b), std::max(a, b)); }
bool Random(bool) { return Random::Value() > 0.5f; }

int RandomRange(std::pair<int, int>& range) {
  if (range.first > range.second) std::swap(range.first, range.second);
  return Random(range.first, range.second);
}

bool Percent(int numerator, int denominator) {
  // The int roll stays below the denominator, so 30 of 100 wins on 0 to 29.
  return numerator >= 0 && static_cast<float>(Random(0, denominator)) < static_cast<float>(numerator);
}

bool Percent(float numerator, float denominator) { return Random(0.0f, denominator) <= numerator; }

float RandomizeByPercents(float v, int percent) {
  const float spread = static_cast<float>(percent) * v / 100;
  return v + Random(-spread, spread);
}

int Randomize(int v, int percent) { return static_cast<int>(RandomizeByPercents(static_cast<float>(v), percent)); }

int Gatcha(std::span<const int> weights) { return PickWeighted(weights); }
int Gatcha(std::span<const float> weights) { return PickWeighted(weights); }

std::vector<int> IntArray_UnDuplicated(int min, int max, int count) {
  const int64_t wanted = count == 0 ? int64_t{max} - 1 : count;
  // Zero is never kept, so a range across it has one value less: -2 to 3 offers -2, -1, 1 and 2.
  // Without the check that follows, the loop might never end.
  const int64_t available = int64_t{max} - min - (min <= 0 && max > 0);
  if (wanted > available) throw std::invalid_argument("The range has too few distinct values");
  std::vector<int> values;
  while (std::ssize(values) < wanted) {
    const int value = Random(min, max);
    if (value != 0 && std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
  }
  return values;
}

int RandomWithSeed(int seed, int max) { return RandomGenerator(seed).Range(0, max); }
int RandomWithSeedToday(int max) { return RandomWithSeed(DateTime::Now().DayOfYear(), max); }

float GreatestCommonDenominator(float a, float b) {
  // The negated test catches NaN as well.
  if (!(a > 0 && b > 0) || std::isinf(a + b)) return -1;
  a = std::trunc(a);
  b = std::trunc(b);
  while (b > 0) a = std::exchange(b, std::fmod(a, b));
  return a;
}

float LeastCommonMultiple(float a, float b) {
  const float divisor = GreatestCommonDenominator(a, b);
  // Divides first to keep the product small: 12 / 6 * 18 is 36.
  return divisor > 0 ? std::trunc(a) / divisor * std::trunc(b) : divisor;
}

}  // namespace RandomEx
