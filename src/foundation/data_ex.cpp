/*
 * Parses JSON text with a check on the kind of its root, and resolves backslash escapes left
 * inside string values after parsing.
 */
#include "foundation/data_ex.h"

#include <charconv>

#include "platform/utf8.h"

namespace DataEx {
namespace {

std::string Unescape(std::string_view text) {
  constexpr std::string_view kLetters = "abefnrtv";
  // Matches `kLetters` position by position, so extend both together.
  constexpr std::string_view kControls = "\a\b\x1b\f\n\r\t\v";
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    // A lone backslash at the very end is kept as it is.
    if (text[at] != '\\' || at + 1 == text.size()) {
      plain += text[at];
    } else if (const char mark = text[++at]; mark == 'u' || mark == 'x') {
      const std::string_view digits = text.substr(at + 1, mark == 'u' ? 4 : 2);
      // Stays the replacement character when no hex digit follows, as `from_chars` then leaves it
      // unchanged.
      uint32_t code = Utf8::kReplacement;
      // Skips only the digits read: "\x4g" gives code 4, then a plain "g".
      at += std::from_chars(digits.begin(), digits.end(), code, 16).ptr - digits.begin();
      Utf8::Append(plain, code);
    } else {
      const size_t control = kLetters.find(mark);
      plain += control == kLetters.npos ? mark : kControls[control];
    }
  }
  return plain;
}

}  // namespace

Json ToJObject(std::string_view text) {
  Json tree = Json::Parse(text);
  if (!tree.IsObject()) throw JsonError("expected an object");
  return tree;
}

Json ToJArray(std::string_view text) {
  Json tree = Json::Parse(text);
  if (!tree.IsArray()) throw JsonError("expected an array");
  return tree;
}

Json UnescapeValues(std::string_view text) {
  const Json escaped = ToJObject(text);
  Json plain = Json::Object();
  // Only strings directly in the object are unescaped; nested objects and arrays are copied as
  // they are.
  for (const auto& [name, value] : escaped.Members())
    plain.Set(name, value.IsString() ? Unescape(value.AsString()) : value);
  return plain;
}

}  // namespace DataEx
