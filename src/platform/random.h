#pragma once

#include <cstdint>

#include "platform/math.h"

/// A stream of uniform random numbers. One seed gives the same stream on every machine. Not for secrets.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  /// `from` is included and `to` is not; `from` when they are equal.
  int Range(int from, int to);
  /// Both ends are included.
  float Range(float from, float to);
  /// From 0 to 1, both included.
  float Value();

 private:
  uint64_t state_;
};

/// The generator that the whole game shares; main thread only. It starts from a new seed in every run.
namespace Random {

void Seed(uint64_t seed);
RandomGenerator& Shared();

inline int Range(int from, int to) { return Shared().Range(from, to); }
inline float Range(float from, float to) { return Shared().Range(from, to); }
inline float Value() { return Shared().Value(); }
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace Random
