#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Every text of the game is UTF-8. Bytes that are not read as `kReplacement`.
namespace Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character at byte `at`, which must lie inside the text; moves `at` past it.
char32_t Next(std::string_view text, size_t& at);
void Append(std::string& text, char32_t letter);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view letters);
bool IsValid(std::string_view text);

/// The length that limits on typed texts count: UTF-16 units, so two for an emoji and one for all else.
int Length(std::string_view text);
/// The longest start of the text whose `Length` is at most `length`.
std::string_view Prefix(std::string_view text, int length);

bool IsLetter(char32_t letter);
bool IsDigit(char32_t letter);
/// A digit or any other sign for a number, such as a Roman numeral.
bool IsNumber(char32_t letter);
bool IsSpace(char32_t letter);
char32_t ToUpper(char32_t letter);
std::string ToLower(std::string_view text);

/// Without the white space at both ends. The result points into `text`.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included: always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// With every `from` replaced, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Utf8
