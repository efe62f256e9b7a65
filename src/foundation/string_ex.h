#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/enum_ex.h"
#include "platform/format.h"
#include "platform/ordered_map.h"

class Json;
struct Color;

/// The door to the game's translations, with rich-text tags and small text utilities. Lengths count characters.
namespace StringEx {

/// The text of a key in the current language. A key without one is logged, reported, and shown as it stands.
std::string L(std::string_view key);
std::string L(std::string_view key, std::string_view suffix);
/// As `L`, but silent: the result equals the key when there is no translation.
std::string TryL(std::string_view key);
/// The text of a key, filled as by `Format`.
template <class... Args>
std::string LF(std::string_view key, const Args&... args) {
  return Format(L(key), args...);
}

/// Also tells the player, in the new language, to restart.
void ChangeLanguage(std::string_view language);

/// Both translate into the device's language and answer through exactly one of the two callbacks.
void TranslateMachine(const std::string& text, std::function<void()> err, std::function<void(const std::string&)> cb);
void TranslateCloud(const std::string& text, std::function<void()> err, std::function<void(const std::string&)> cb);

inline bool IsFilled(std::string_view text) { return !text.empty(); }
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
/// Whether a chat line may be sent. A line that is too long or closes a tag is refused with a toast.
bool IsStringAvailable(std::string_view text, int limit);

std::string TagColor(std::string_view text, std::string_view color_name);
std::string TagColor(std::string_view text, const Color& color);
std::string TagSize(std::string_view text, int size);
std::string TagBold(std::string_view text);
/// A gain in lime with "+", a loss in orange, zero plain.
std::string MarkColor(int n);
std::string MarkColor(float n);
/// The same with a unit after the number, and a loss in red.
std::string MarkColorAndSign(int n, std::string_view sign);
std::string MarkColorAndSign(float n, std::string_view sign);

std::string ToTitleCase(std::string_view text);
/// Inserts one newline for every `limit` characters, at every 40th place.
std::string BreakLine(std::string_view text, int limit);
/// Throws `std::invalid_argument` for a length below 1.
std::vector<std::string> SplitByLength(std::string_view text, int length);
/// Splits at the matches of a regular expression.
std::vector<std::string> Split(const std::string& text, const std::string& pattern);
std::string LeaveOnlyLastLines(std::string_view text, int lines);

/// AES as Base64. The password's first 16 bytes are both key and initialisation vector: this keeps a saved record from
/// casual editing and is no protection for secrets. `Decrypt` throws `std::runtime_error` for a text it cannot read.
std::string Encrypt(std::string_view text, std::string_view password);
std::string Decrypt(std::string_view text, std::string_view password);

/// Throws `std::invalid_argument` for a name that the enumeration lacks.
template <class T>
T ToEnum(std::string_view text) {
  if (const std::optional<T> member = EnumEx::Parse<T>(text)) return *member;
  throw std::invalid_argument(Format("No member named '{0}'", text));
}

bool GetPrefsBool(std::string_view key, bool fallback = false);
void SetPrefsBool(std::string_view key, bool value);

// Aids for debugging.

void Log(FormatArg object, std::string_view color = "");
/// Logs the items of the longer comma-separated list that the other lacks.
void GetDiff(std::string_view first, std::string_view second);
OrderedMap<std::string, std::string> Dictionarize(std::string_view json);
/// Turns JSON that was quoted inside JSON back into plain JSON, with empty texts for nulls.
std::string UnStringrize(std::string_view text);
/// One line for each difference.
std::string CompareObjects(const Json& source, const Json& target);
std::string CompareArrays(const Json& source, const Json& target, std::string_view array_name = "");

}  // namespace StringEx
