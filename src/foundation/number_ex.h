#pragma once

#include <string>
#include <string_view>

#include "foundation/big_number.h"

/// Growth, rounding and waves. Every step is in single precision, on which the game's prices and quest goals rest.
namespace NumberEx {

/// Drops the fraction, and stops at the ends of the int range; 0 for what is not a number.
int ToInt(double value);
int Ceil(float value);

/// `value` grown by `percent`; the int forms round up.
int IncreasedPercent(int value, int percent);
int IncreasedPercent(int value, float percent);
float IncreasedPercent(float value, float percent);
/// `value` grown by `percent`, `count` times over.
float Geometric(float value, float percent, int count);
BigNumber Geometric(BigNumber value, float percent, int count);

int Pow(int base, int exponent);
float Pow(int base, float exponent);
float Pow(float base, float exponent);

inline float NegateIf(float value, bool condition) { return condition ? -value : value; }
inline int Abs(int value) { return value < 0 ? -value : value; }
inline float Abs(float value) { return value < 0 ? -value : value; }
/// 0 when either number is.
inline float DivideSafe(float a, float b) { return a == 0 || b == 0 ? 0 : a / b; }
/// Cuts down to a multiple of 1 / (`place` × 10).
float Truncate(float n, int place);
/// To `place` decimals, halves to even.
float Round(float n, int place);

/// "1st", "12th"; "-" for no rank. First place with a title key is that key's text.
std::string ToOrdinal(int number, std::string_view title_key = "");
/// "1.2K", "3.45M", "6.789B".
std::string ToKMB(double number);

/// 1 at time 0, 0 at time 1, and so on.
float TriangularWave(float time);
/// `oscillating` or 0, by turns in game time.
float SquareWave(float period, float oscillating);

}  // namespace NumberEx
