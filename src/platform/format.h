#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// One argument of `Format`: a number, bool, character or text, an enumeration (as its number), or anything with a
/// `ToString()`. A type whose `ToString` takes a text, such as `DateTime`, is given the pattern after the colon.
/// It only points at the value, so it must not outlive the call.
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value) : value_(&value), write_(&WriteAs<T>) {}

  /// Throws `std::invalid_argument` for a pattern that does not suit the value.
  std::string Write(std::string_view pattern) const { return write_(value_, pattern); }

 private:
  static std::string Number(int64_t value, std::string_view pattern);
  static std::string Number(uint64_t value, std::string_view pattern);
  static std::string Number(float value, std::string_view pattern);
  static std::string Number(double value, std::string_view pattern);

  template <class T>
  static std::string WriteAs(const void* pointer, std::string_view pattern) {
    const T& value = *static_cast<const T*>(pointer);
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return Number(value, pattern);
    } else if constexpr (std::is_unsigned_v<T>) {
      return Number(static_cast<uint64_t>(value), pattern);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return Number(static_cast<int64_t>(value), pattern);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(pattern); }) {
      return pattern.empty() ? value.ToString() : value.ToString(pattern);
    } else {
      return value.ToString();
    }
  }

  const void* value_;
  std::string (*write_)(const void*, std::string_view);
};

std::string FormatList(std::string_view text, std::initializer_list<FormatArg> args);

/// Fills the placeholders "{index[,width][:pattern]}" of a text; "{{" and "}}" are single braces. Number patterns:
///
///   n0, n2  grouped: 1,234.50       f1  fixed: 1234.5       p0  percent: 0.25 is 25%       D3  padded: 007
///   custom ones of 0 # . , % with sections for positive;negative;zero, such as "0.0", "+#;-#" and "0,,.##M"
///
/// Halves round away from zero. A faulty placeholder is logged as an error and shows as it stands.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FormatList(text, {FormatArg(args)...});
}

/// The whole text, but for white space around it, as a finite number; none when it is anything else or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
