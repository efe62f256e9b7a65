/*
 * Splits text with tags for colour, size, bold and italic into plain letters with a style for
 * each. FindTags picks out the tags that are known and properly paired, and Walk goes through the
 * text in order, handing over tags and letters apart. ParseRichText and Prefix both run on Walk,
 * so they agree on what is a tag. Whatever fails as a tag stays in the text as letters.
 */
#include "platform/text/rich_text.h"

#include <charconv>
#include <map>

#include "platform/format.h"
#include "platform/utf8.h"
#include "platform/widgets.h"

namespace {

constexpr size_t kDeepestNesting = 16;
constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 200;
/// Draws nothing, and makes the "<" before it no tag.
constexpr char32_t kWordJoiner = 0x2060;

// Offsets are in bytes, and the views point into the text, which must outlive the tag.
struct Tag {
  size_t begin, end;
  std::string_view name, value;
  bool closes;
};

std::optional<Color> ParseColor(std::string_view value) {
  static const std::map<std::string_view, unsigned> kNamed = {
      {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0xa5a1b8},   {"red", 0xff5a5f},
      {"green", 0x4fc85a}, {"lime", 0x8cf56a},  {"orange", 0xffb13c}, {"yellow", 0xffe45c},
      {"cyan", 0x6fe8ff},  {"blue", 0x6f9bff},  {"magenta", 0xff7ae6}};
  if (const auto named = kNamed.find(value); named != kNamed.end()) return Color::Hex(named->second);
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
  unsigned number = 0;
  if (std::from_chars(value.data() + 1, value.data() + value.size(), number, 16).ptr != value.data() + value.size())
    return {};
  // With eight digits the last two are the opacity: #ff800080 gives the colour ff8000 at 128/255,
  // about half.
  return value.size() == 7 ? Color::Hex(number) : Color::Hex(number >> 8, static_cast<float>(number & 255) / 255);
}

/// False for a tag that we do not know.
bool Apply(const Tag& tag, TextStyle& style) {
  // The style is changed even when the tag is refused, so FindTags tries each opening tag on a
  // throwaway style.
  if (tag.name == "color") return (style.color = ParseColor(tag.value)).has_value();
  // A missing or unreadable size counts as 0 and is refused, while 500 is cut to 200.
  if (tag.name == "size") return (style.size = std::min(ParseFloat(tag.value).value_or(0), kLargestSize)) >= 1;
  if (tag.name == "b") return style.bold = tag.value.empty();
  return tag.name == "i" && (style.italic = tag.value.empty());
}

/// The tags that are known and paired, in order.
std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> tags;
  std::vector<size_t> open;
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    const size_t length = text.substr(at, kLongestTag).find('>');
    if (length == text.npos) continue;
    const bool closes = text[at + 1] == '/';
    const std::string_view inside = text.substr(at + 1 + closes, length - 1 - closes);
    const size_t equals = closes ? inside.npos : inside.find('=');
    const Tag tag{at, at + length + 1, inside.substr(0, equals), equals == inside.npos ? "" : inside.substr(equals + 1),
                  closes};
    if (TextStyle trial; !closes && open.size() < kDeepestNesting && Apply(tag, trial)) {
      open.push_back(tags.size());
      tags.push_back(tag);
    } else if (closes && !open.empty() && tags[open.back()].name == tag.name) {
      // Only the innermost open tag can be closed: in the order b, i, /b the /b stays as letters,
      // and both openings are then dropped as unpaired.
      open.pop_back();
      tags.push_back(tag);
    }
  }
  // Goes from the last opening to the first, so that each erase leaves the remaining indexes
  // valid.
  for (; !open.empty(); open.pop_back()) tags.erase(tags.begin() + static_cast<ptrdiff_t>(open.back()));
  return tags;
}

/// Visits each tag and each letter with the bytes that it takes.
template <class OnTag, class OnLetter>
void Walk(std::string_view text, OnTag on_tag, OnLetter on_letter) {
  const std::vector<Tag> tags = FindTags(text);
  auto next = tags.begin();
  for (size_t at = 0; at < text.size();) {
    const size_t begin = at;
    if (next != tags.end() && next->begin == at) {
      at = next->end;
      on_tag(*next++, text.substr(begin, at - begin));
    } else {
      const char32_t letter = Utf8::Next(text, at);
      on_letter(letter, text.substr(begin, at - begin));
    }
  }
}

}  // namespace

StyledText ParseRichText(std::string_view text, const TextStyle& base) {
  StyledText styled;
  std::vector<TextStyle> stack{base};
  Walk(
      text,
      [&](const Tag& tag, std::string_view) {
        // FindTags returns only pairs, so the base style at the bottom is never popped.
        if (tag.closes) return stack.pop_back();
        Apply(tag, stack.emplace_back(TextStyle(stack.back())));
      },
      [&](char32_t letter, std::string_view) {
        if (letter == kWordJoiner || (letter < U' ' && letter != U'\n' && letter != U'\t')) return;
        styled.letters += letter == U'\t' ? U' ' : letter;
        styled.styles.push_back(stack.back());
      });
  return styled;
}

std::string RichText::Escape(std::string_view text) {
  // The joiner gets into the tag's name, or stands before its slash, so that nothing matches.
  // ParseRichText drops it again.
  return Utf8::Replace(text, "<", Utf8::Encode(std::u32string{U'<', kWordJoiner}));
}

std::string RichText::Prefix(std::string_view text, int count) {
  std::string prefix;
  Walk(
      text, [&](const Tag&, std::string_view bytes) { prefix += bytes; },
      [&](char32_t letter, std::string_view bytes) {
        // Tags are kept even past the count, so pairs stay whole, and joiners cost nothing, so an
        // escaped bracket stays escaped. Two letters of a bold Hello give He, still between both
        // tags.
        if (letter == kWordJoiner || count-- > 0) prefix += bytes;
      });
  return prefix;
}

int RichText::ShownLength(std::string_view text) { return static_cast<int>(ParseRichText(text, {}).letters.size()); }
