/*
 * Copies a text and puts a written argument in place of each placeholder. `FormatList` finds the
 * braces and hands their content to `Fill`, which picks the argument, has it written and pads it.
 * A fault on that way travels as `std::invalid_argument` back to `FormatList`, which logs it and
 * goes on with the rest. The parsers at the end share one template, and `Fill` reads index and
 * width with them too.
 */
#include "platform/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/log.h"
#include "platform/utf8.h"

namespace {

constexpr int kWidestField = 1000;

/// The text for what stands between the braces of a placeholder.
std::string Fill(std::string_view placeholder, std::initializer_list<FormatArg> args) {
  const size_t colon = placeholder.find(':');
  const std::string_view head = placeholder.substr(0, colon);
  const size_t comma = head.find(',');
  const int index = ParseInt(head.substr(0, comma)).value_or(-1);
  // No comma means width 0, while a comma without a readable number gives none and is refused
  // below.
  const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
  if (index < 0 || index >= std::ssize(args)) throw std::invalid_argument("no such argument");
  if (!width || *width < -kWidestField || *width > kWidestField) throw std::invalid_argument("bad width");

  std::string text = args.begin()[index].Write(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
  if (*width == 0) return text;
  // A positive width pads in front, a negative one behind: "abc" gets two blanks before it with 5
  // and after it with -5. Longer text is never cut.
  return text.insert(*width > 0 ? 0 : text.size(), std::max(0, std::abs(*width) - Utf8::Length(text)), ' ');
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Utf8::Trim(text);
  // `std::from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Refuses leftovers such as the "a" of "12a", and the "inf" and "nan" that `std::from_chars`
  // reads.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string FormatList(std::string_view text, std::initializer_list<FormatArg> args) {
  std::string filled;
  for (size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (rest[0] != '{' || rest.starts_with("{{")) {
      filled += rest[0];
      at += rest.starts_with("{{") || rest.starts_with("}}") ? 2 : 1;
      continue;
    }
    const size_t close = rest.find('}');
    const std::string_view placeholder = close == rest.npos ? rest : rest.substr(0, close + 1);
    try {
      if (close == rest.npos) throw std::invalid_argument("unclosed brace");
      filled += Fill(rest.substr(1, close - 1), args);
    } catch (const std::invalid_argument& error) {
      Debug::LogError("Bad format text \"" + std::string(text) + "\": " + error.what());
      filled += placeholder;
    }
    at += placeholder.size();
  }
  return filled;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }
