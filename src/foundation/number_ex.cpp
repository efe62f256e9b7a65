/*
 * Does the arithmetic of growth, rounding, display and waves in free functions without state;
 * SquareWave alone also reads the game clock. The int forms of growth and power compute in
 * floating point and come back through ToInt, so a result too large for int stops at the limit
 * instead of overflowing.
 */
#include "foundation/number_ex.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/string_ex.h"
#include "platform/frame_time.h"

namespace NumberEx {
namespace {

// Squares the base at each step and multiplies it in where the exponent has a set bit: 3 to the
// 5th is 3 × 81. An exponent of 0 or below gives 1.
template <class Number>
Number PowerBySquaring(Number base, int exponent) {
  Number result = 1;
  for (; exponent > 0; exponent /= 2, base *= base) {
    if (exponent % 2 == 1) result *= base;
  }
  return result;
}

}  // namespace

int ToInt(double value) {
  // NaN is sorted out first, since clamp would pass it on and converting it to int is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
int Ceil(float value) { return ToInt(std::ceil(value)); }

int IncreasedPercent(int value, int percent) { return IncreasedPercent(value, static_cast<float>(percent)); }
int IncreasedPercent(int value, float percent) { return Ceil(IncreasedPercent(static_cast<float>(value), percent)); }
float IncreasedPercent(float value, float percent) { return (percent * 0.01f + 1) * value; }

float Geometric(float value, float percent, int count) {
  return value * Pow(1 + percent * 0.01f, static_cast<float>(count));
}

BigNumber Geometric(BigNumber value, float percent, int count) {
  // Raised to the absolute count, then divided by when the count is negative, as PowerBySquaring
  // does not handle negative exponents.
  const BigNumber factor = PowerBySquaring(BigNumber(1 + percent * 0.01f), Abs(count));
  return count < 0 ? value / factor : value * factor;
}

int Pow(int base, int exponent) { return ToInt(PowerBySquaring<double>(base, exponent)); }
float Pow(int base, float exponent) { return Pow(static_cast<float>(base), exponent); }
float Pow(float base, float exponent) { return std::pow(base, exponent); }

float Truncate(float n, int place) {
  const float steps = static_cast<float>(place) * 10;
  return std::trunc(n * steps) / steps;
}

float Round(float n, int place) {
  const double steps = std::pow(10.0, place);
  return static_cast<float>(std::nearbyint(n * steps) / steps);
}

std::string ToOrdinal(int number, std::string_view title_key) {
  if (number == 1 && !title_key.empty()) return StringEx::L(title_key);
  if (number <= 0) return "-";
  constexpr const char* kEndings[] = {"th", "st", "nd", "rd"};
  // The tens digit decides first: 12 and 111 get "th", while 21 gets "st".
  const bool is_teen = number % 100 / 10 == 1;
  return std::to_string(number) + kEndings[is_teen || number % 10 > 3 ? 0 : number % 10];
}

std::string ToKMB(double number) {
  const double size = std::abs(number);
  if (size > 999'999'999) return Format("{0:0,,,.###B}", number);
  if (size > 999'999) return Format("{0:0,,.##M}", number);
  return Format(size > 999 ? "{0:0,.#K}" : "{0}", number);
}

float TriangularWave(float time) { return std::abs(std::fmod(time, 2.0f) - 1); }

float SquareWave(float period, float oscillating) {
  return std::abs(std::fmod(Time::now(), period) - oscillating) < period / 2 ? oscillating : 0;
}

}  // namespace NumberEx
