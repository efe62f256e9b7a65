/*
 * Walks UTF-8 text one code point at a time and builds new text from the results. Decoding goes
 * through Next, which moves the caller's index on and gives U+FFFD for malformed bytes, so bad
 * input never stops a loop; encoding goes through Append. The views from Prefix and Trim point
 * into the caller's text and last no longer than it does.
 */
#include "platform/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Utf8 {

char32_t Next(std::string_view text, size_t& at) {
  UChar32 letter = 0;
  U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), at, text.size(), letter);
  return letter;
}

void Append(std::string& text, char32_t letter) {
  // U8_APPEND_UNSAFE checks nothing, so surrogates and values past U+10FFFF are swapped out first.
  if (letter > UCHAR_MAX_VALUE || U_IS_SURROGATE(letter)) letter = kReplacement;
  char bytes[U8_MAX_LENGTH];
  size_t size = 0;
  U8_APPEND_UNSAFE(bytes, size, letter);
  text.append(bytes, size);
}

std::u32string Decode(std::string_view text) {
  std::u32string letters;
  for (size_t at = 0; at < text.size();) letters += Next(text, at);
  return letters;
}

std::string Encode(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) Append(text, letter);
  return text;
}

// Malformed bytes come back as an encoded U+FFFD and so differ from the source, while a U+FFFD
// that was really there survives the round trip.
bool IsValid(std::string_view text) { return Encode(Decode(text)) == text; }

int Length(std::string_view text) {
  int length = 0;
  for (size_t at = 0; at < text.size();) length += U16_LENGTH(Next(text, at));
  return length;
}

std::string_view Prefix(std::string_view text, int length) {
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    length -= U16_LENGTH(Next(text, at));
    // Counts UTF-16 units as Length does and never halves a pair: "a" and an emoji cut to 2 counts
    // 2, 1, -1 and leaves "a".
    if (length < 0) return text.substr(0, start);
  }
  return text;
}

bool IsLetter(char32_t letter) { return u_isalpha(static_cast<UChar32>(letter)); }
bool IsDigit(char32_t letter) { return u_isdigit(static_cast<UChar32>(letter)); }
bool IsNumber(char32_t letter) { return U_GET_GC_MASK(static_cast<UChar32>(letter)) & U_GC_N_MASK; }
bool IsSpace(char32_t letter) { return u_isUWhiteSpace(static_cast<UChar32>(letter)); }
char32_t ToUpper(char32_t letter) { return u_toupper(static_cast<UChar32>(letter)); }

std::string ToLower(std::string_view text) {
  std::string lower;
  for (size_t at = 0; at < text.size();) Append(lower, u_tolower(static_cast<UChar32>(Next(text, at))));
  return lower;
}

std::string_view Trim(std::string_view text) {
  size_t first = 0;
  size_t end = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    if (IsSpace(Next(text, at))) continue;
    // Once a letter is found `end` is at least 1, so 0 means none yet; all-blank text gives an
    // empty view.
    if (end == 0) first = start;
    end = at;
  }
  return text.substr(first, end - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    // Empty pieces are kept: "a,,b" gives three, and empty text gives one.
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 for ever.
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

}  // namespace Utf8
