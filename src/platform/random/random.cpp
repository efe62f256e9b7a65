/*
 * Each draw advances a 64-bit counter and scrambles it; ranges, fractions and points are all
 * derived from such draws, so the order of calls decides what each one gets.
 */
#include "platform/random.h"

#include <random>

// SplitMix64.
uint64_t RandomGenerator::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int from, int to) {
  if (from == to) return from;
  // Widened to 64 bits, since the distance between two ints can overflow an int. Counts down when
  // the ends are reversed: from 5 to 2 gives 5, 4 or 3.
  const auto steps = static_cast<int64_t>(Next() % std::abs(int64_t{to} - from));
  return static_cast<int>(from < to ? from + steps : from - steps);
}

float RandomGenerator::Range(float from, float to) {
  // Rounding in the interpolation could land just past an end.
  return std::clamp(Mathf::Lerp(from, to, Value()), std::min(from, to), std::max(from, to));
}

// The top 24 bits fit a float exactly, and the largest, 0xFFFFFF, gives exactly 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

namespace Random {

void Seed(uint64_t seed) { Shared() = RandomGenerator(seed); }

RandomGenerator& Shared() {
  static RandomGenerator generator(std::random_device{}());
  return generator;
}

Vec2 InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.SqrLength() <= 1) return point;
  }
}

Vec3 InsideUnitSphere() {
  while (true) {
    // Braces draw x, y, z in that order. Points outside are drawn again, which keeps the density
    // even but uses a varying count of numbers.
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.xy().SqrLength() + point.z * point.z <= 1) return point;
  }
}

}  // namespace Random
