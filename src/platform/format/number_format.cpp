/*
 * Writes numbers by standard or custom patterns. `WriteNumber` first makes the plain decimal text,
 * which is also the result when there is no pattern, then passes it as a `Decimal` to `Standard`
 * or `Custom`. Both scale by moving the decimal point, round, and only then ask for the sign and
 * the digits, so a value that rounds to zero shows no minus.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/format.h"
#include "platform/utf8.h"

namespace {

/// A number as decimal digits, so that rounding goes by what a reader would see and not by the binary value.
class Decimal {
 public:
  /// From a plain decimal text such as "-12.5".
  explicit Decimal(std::string_view text) : negative_(text.starts_with('-')), digits_(text.substr(negative_)) {
    // The count of digits before the decimal point: "12.5" becomes the digits "125" with 2.
    // Without a point it is all of them.
    point_ = static_cast<int>(std::min(digits_.find('.'), digits_.size()));
    std::erase(digits_, '.');
  }

  bool IsZero() const { return digits_.find_first_not_of('0') == digits_.npos; }
  bool IsNegative() const { return negative_ && !IsZero(); }
  // May leave the point outside the digits, so `Round` has to run before `Write`.
  void MultiplyByPowerOfTen(int power) { point_ += power; }

  // Rounds the magnitude, as the sign is kept apart. For 9.99 and one decimal, "999" is padded to
  // "0999", loses its last 9 with a carry and becomes "100" with two whole digits: 10.0.
  void Round(int decimals) {
    // One leading zero at least, for the carry.
    const int padding = std::max(1, 1 - point_);
    digits_.insert(0, padding, '0');
    point_ += padding;
    // Keeps one digit beyond the wanted decimals, which alone decides the carry. Short numbers are
    // filled up with zeros.
    digits_.resize(point_ + decimals + 1, '0');
    bool carry = digits_.back() >= '5';
    digits_.pop_back();
    // Needs no check for the front, because the padding zero stops the carry at the latest.
    for (auto digit = digits_.rbegin(); carry; ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
  }

  /// The digits of a rounded number, without sign. Zeros at both ends are dropped down to the given counts.
  std::string Write(size_t least_whole, size_t least_decimals, bool grouped) const {
    std::string text = digits_.substr(0, point_);
    // Drops even the only zero of 0.5; `least_whole` decides whether one comes back.
    text.erase(0, text.find_first_not_of('0'));
    text.insert(0, least_whole - std::min(least_whole, text.size()), '0');
    // Goes from right to left so that earlier places stay valid: 1234567, 1234,567, 1,234,567. The
    // index must be signed, as it falls below zero.
    for (auto at = std::ssize(text) - 3; grouped && at > 0; at -= 3) text.insert(at, 1, ',');
    std::string decimals = digits_.substr(point_);
    while (decimals.size() > least_decimals && decimals.back() == '0') decimals.pop_back();
    return decimals.empty() ? text : text + '.' + decimals;
  }

 private:
  bool negative_;
  std::string digits_;
  int point_;
};

// The precision counts decimals, two by default, but for `d` it is the least number of whole
// digits: 7 with "D3" is "007". Throws for any other letter.
std::string Standard(Decimal number, char letter, std::optional<int> precision) {
  if (std::string_view("nfpd").find(letter) == std::string_view::npos) throw std::invalid_argument("unknown pattern");
  const int decimals = letter == 'd' ? 0 : precision.value_or(2);
  if (letter == 'p') number.MultiplyByPowerOfTen(2);
  number.Round(decimals);
  const int least_whole = letter == 'd' ? std::max(1, precision.value_or(1)) : 1;
  return (number.IsNegative() ? "-" : "") + number.Write(least_whole, decimals, letter == 'n' || letter == 'p') +
         (letter == 'p' ? "%" : "");
}

/// One section of a custom pattern: digit places with literal text before and after. Leaves `number` rounded.
std::string Section(Decimal& number, std::string_view section) {
  // A section without digit places is plain text and leaves the number unrounded.
  const size_t first = section.find_first_of("0#");
  if (first == section.npos) return std::string(section);
  // A point right before the first place belongs to the number, as in ".00".
  const size_t start = first > 0 && section[first - 1] == '.' ? first - 1 : first;
  const size_t end = std::min(section.find_first_not_of("0#.,", start), section.size());
  const std::string_view places = section.substr(start, end - start);
  std::string_view whole = places.substr(0, places.find('.'));
  const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));

  // Each comma at the end of the whole part divides by a thousand: 1234567 with "0,,.##M" becomes
  // 1.234567 and then "1.23M". A comma that is left asks for grouping.
  for (; whole.ends_with(','); whole.remove_suffix(1)) number.MultiplyByPowerOfTen(-3);
  if (section.find('%') != section.npos) number.MultiplyByPowerOfTen(2);
  number.Round(static_cast<int>(decimals.size()));
  // Zeros are the places that must show. In the decimals, everything up to the last zero counts;
  // with no zero there, `rfind` gives `npos` and adding 1 makes it 0.
  return std::string(section.substr(0, start)) +
         number.Write(std::count(whole.begin(), whole.end(), '0'), decimals.rfind('0') + 1,
                      whole.find(',') != whole.npos) +
         std::string(section.substr(end));
}

std::string Custom(Decimal number, std::string_view pattern) {
  const std::vector<std::string> sections = Utf8::Split(pattern, ';');
  // A negative section brings its own sign, so -5 with "+#;-#" is "-5" and not "--5".
  const bool has_own_sign = number.IsNegative() && sections.size() > 1 && !sections[1].empty();
  const std::string text = Section(number, sections[has_own_sign ? 1 : 0]);
  // Asked after `Section` has rounded the number, so -0.2 with "0;(0)" ends up in the first
  // section as "0".
  if (number.IsZero()) return Section(number, sections[sections.size() > 2 ? 2 : 0]);
  return number.IsNegative() && !has_own_sign ? "-" + text : text;
}

template <class T>
std::string WriteNumber(T value, std::string_view pattern) {
  char buffer[400];
  std::string plain;
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Adding zero turns -0.0 into 0.0. `std::to_chars` gives the shortest text that reads back as
    // the same value, so 1.005 is rounded from those digits and gives 1.01 with "f2". The buffer
    // holds the longest fixed form of a double.
    plain.assign(buffer, std::to_chars(buffer, std::end(buffer), value + T(0), std::chars_format::fixed).ptr);
  } else {
    plain.assign(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
  }
  if (pattern.empty()) return plain;
  // A letter with at most two digits is a standard pattern; anything else is custom.
  const bool is_standard = std::isalpha(static_cast<unsigned char>(pattern[0])) && pattern.size() <= 3 &&
                           pattern.find_first_not_of("0123456789", 1) == pattern.npos;
  if (!is_standard) return Custom(Decimal(plain), pattern);
  return Standard(Decimal(plain), static_cast<char>(std::tolower(pattern[0])), ParseInt(pattern.substr(1)));
}

}  // namespace

std::string FormatArg::Number(int64_t value, std::string_view pattern) { return WriteNumber(value, pattern); }
std::string FormatArg::Number(uint64_t value, std::string_view pattern) { return WriteNumber(value, pattern); }
std::string FormatArg::Number(float value, std::string_view pattern) { return WriteNumber(value, pattern); }
std::string FormatArg::Number(double value, std::string_view pattern) { return WriteNumber(value, pattern); }
