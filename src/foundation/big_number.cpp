/*
 * Holds the rolling and text conversion of `BigNumber`.
 */
#include "foundation/big_number.h"

#include <cmath>

#include "platform/format.h"
#include "platform/random.h"

float BigNumber::StepFactor(int64_t steps) { return static_cast<float>(std::pow(1000.0, static_cast<double>(steps))); }

bool BigNumber::Chance() const {
  // The bounds are settled without drawing a random number.
  if (*this >= 100) return true;
  if (*this <= 0) return false;
  return Random::Value() * 100 < static_cast<float>(*this);
}

std::string BigNumber::ToString() const { return Format(u == 0 ? "{0:n0}" : "{0:f2}", Signed()) + GetSuffixText(); }

std::string BigNumber::ToStringForSave() const { return Format("{0}{1}", n, GetSuffixText()); }

std::string BigNumber::GetSuffixText() const {
  constexpr int kBase = chars.size();
  std::string suffix;
  // Counts like spreadsheet columns, with no zero digit: 1 is "a", 52 is "Z" and 53 is "aa".
  for (int rest = u; rest > 0; rest = (rest - 1) / kBase) suffix.insert(0, 1, chars[(rest - 1) % kBase]);
  return suffix;
}
