#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/record.h"

/// A signed number of any magnitude with about seven significant digits: `n` × 1000^`u` × `_`.
/// A result that is not a number becomes zero, and an infinite mantissa counts as the largest float.
struct BigNumber {
  static constexpr std::string_view chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

  /// From 0 to below 1000, and at least 1 whenever `u` is.
  float n = 0;
  int u = 0;
  /// +1 or -1; +1 for zero.
  int _ = 1;
  RECORD_FIELDS(n, u, _)

  constexpr BigNumber() = default;
  template <class Number>
    requires std::is_arithmetic_v<Number>
  BigNumber(Number value) : BigNumber(static_cast<float>(value), 0, 1) {}

  /// Infinite beyond the range of a float.
  explicit operator float() const { return u == 0 ? Signed() : Signed() * StepFactor(u); }

  /// Restores the ranges of the three fields.
  void MakeSuffix() { *this = BigNumber(n, u, _); }
  BigNumber& IncreasePercent(float p) { return *this *= 1 + p * 0.01f; }
  /// Rolls with this value as the percentage of success.
  bool Chance() const;

  /// "999", "1.50a", "-12.35b".
  std::string ToString() const;
  /// The whole mantissa and the suffix, without the sign.
  std::string ToStringForSave() const;
  std::string GetSuffixText() const;

  BigNumber operator-() const {
    BigNumber negated = *this;
    negated._ = _ < 0 || n == 0 ? 1 : -1;
    return negated;
  }

  friend BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    const int64_t gap = int64_t{a.u} - b.u;
    if (gap > kWidestGap) return a;
    if (gap < -kWidestGap) return b;
    float left = a.Signed();
    float right = b.Signed();
    for (int64_t step = 0; step < gap; ++step) left *= 1000;
    for (int64_t step = gap; step < 0; ++step) right *= 1000;
    return {left + right, gap > 0 ? b.u : a.u, 1};
  }
  friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return a + -b; }

  friend BigNumber operator*(const BigNumber& a, float f) { return {a.n * f, a.u, a._}; }
  friend BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    return {a.n * b.n, int64_t{a.u} + b.u, a._ == b._ ? 1 : -1};
  }

  /// Dividing by zero gives the dividend.
  friend BigNumber operator/(const BigNumber& a, float f) { return f == 0 ? a : BigNumber(a.n / f, a.u, a._); }
  friend BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    if (b.n == 0) return a;
    const int64_t gap = int64_t{a.u} - b.u;
    const int sign = a._ == b._ ? 1 : -1;
    return gap >= 0 ? BigNumber(a.n / b.n, gap, sign) : BigNumber(a.n / (b.n * StepFactor(-gap)), 0, sign);
  }

  BigNumber& operator+=(const BigNumber& other) { return *this = *this + other; }
  BigNumber& operator-=(const BigNumber& other) { return *this = *this - other; }
  BigNumber& operator*=(const auto& factor) { return *this = *this * factor; }
  BigNumber& operator/=(const auto& divisor) { return *this = *this / divisor; }

  friend bool operator==(const BigNumber&, const BigNumber&) = default;
  friend std::partial_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
    if (a._ != b._) return a._ <=> b._;
    if (a.u != b.u) return a._ > 0 ? a.u <=> b.u : b.u <=> a.u;
    return a.Signed() <=> b.Signed();
  }

 private:
  /// An addend more steps below the other than this is lost in the mantissa's precision.
  static constexpr int kWidestGap = 7;
  static constexpr int kMostSteps = 1'000'000'000;
  static constexpr float kLargestMantissa = 3.4028235e38f;

  BigNumber(float mantissa, int64_t steps, int sign) {
    if (mantissa < 0) {
      mantissa = -mantissa;
      sign = sign < 0 ? 1 : -1;
    }
    if (!(mantissa > 0)) return;
    if (mantissa > kLargestMantissa) mantissa = kLargestMantissa;
    for (; mantissa >= 1000; ++steps) mantissa /= 1000;
    for (; steps >= 1 && mantissa < 1; --steps) mantissa *= 1000;
    n = mantissa;
    u = static_cast<int>(steps < kMostSteps ? steps : kMostSteps);
    _ = sign;
  }

  float Signed() const { return n * static_cast<float>(_); }
  static float StepFactor(int64_t steps);
};

template <>
struct std::hash<BigNumber> {
  size_t operator()(const BigNumber& number) const { return std::hash<float>()(number.n); }
};
