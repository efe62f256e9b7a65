/*
 * Helps a developer inspect text and JSON in the log. The two comparers call each other as they
 * descend and join the partial reports on the way back. They walk the source only, so a member or
 * item that just the target has does not appear in the report.
 */
#include <algorithm>
#include <regex>
#include <set>

#include "foundation/string_ex.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace StringEx {
namespace {

// Strings lose their quotes and null becomes empty, so a null and an empty string look alike in a
// report even where they compare as different.
std::string PlainText(const Json& value) {
  return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Write();
}

}  // namespace

std::vector<std::string> Split(const std::string& text, const std::string& pattern) {
  const std::regex separator(pattern);
  std::vector<std::string> pieces;
  size_t start = 0;
  for (std::sregex_iterator match(text.begin(), text.end(), separator), end; match != end; ++match) {
    // `start` is the end of the previous match. A match at the very beginning or end yields an
    // empty piece, and a text without matches comes back whole.
    pieces.push_back(text.substr(start, match->position() - start));
    start = match->position() + match->length();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

void Log(FormatArg object, std::string_view color) { Debug::Log(FormatList("--{0}", {object})); }

void GetDiff(std::string_view first, std::string_view second) {
  std::vector<std::string> longer = Utf8::Split(first, ',');
  std::vector<std::string> shorter = Utf8::Split(second, ',');
  if (shorter.size() > longer.size()) longer.swap(shorter);
  std::set<std::string> seen(shorter.begin(), shorter.end());
  std::string difference;
  for (const std::string& item : longer) {
    // Inserting while testing also drops repeats, so an item that occurs twice is listed once.
    if (seen.insert(item).second) difference += item;
  }
  Debug::Log(difference);
}

OrderedMap<std::string, std::string> Dictionarize(std::string_view json) {
  const Json object = Json::Parse(json);
  if (!object.IsObject()) throw JsonError("expected an object");
  OrderedMap<std::string, std::string> texts;
  for (const auto& [name, value] : object.Members()) texts[name] = PlainText(value);
  return texts;
}

std::string UnStringrize(std::string_view text) {
  // The order matters. Quotes are unescaped first so that the bracket rules can find them, and the
  // quoted null goes before the bare one, which would otherwise leave doubled quotes. For example,
  // {"a":"{\"b\":null}"} ends as {"a":{"b":""}}.
  constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
      {"\\\"", "\""}, {"\"{", "{"}, {"\"[", "["}, {"}\"", "}"}, {"]\"", "]"}, {"\"null\"", "\"\""}, {"null", "\"\""}};
  std::string plain(text);
  for (const auto& [from, to] : kReplacements) plain = Utf8::Replace(plain, from, to);
  return plain;
}

std::string CompareObjects(const Json& source, const Json& target) {
  std::string report;
  for (const auto& [name, value] : source.Members()) {
    const Json* other = target.Find(name);
    if (!other) {
      report += name + " not found\n";
    } else if (value.IsObject()) {
      report += other->IsObject() ? CompareObjects(value, *other) : name + " is not an object in target\n";
    } else if (value.IsArray() && other->IsArray()) {
      // The name travels along because array items have none of their own. An array facing a
      // non-array falls through to the plain comparison below.
      report += CompareArrays(value, *other, name);
    } else if (value != *other) {
      report += Format("{0}: {1}->{2}\n", name, PlainText(value), PlainText(*other));
    }
  }
  return report;
}

std::string CompareArrays(const Json& source, const Json& target, std::string_view array_name) {
  std::string report;
  for (size_t i = 0; i < source.Items().size(); ++i) {
    const Json& item = source.Items()[i];
    // An item beyond the target's end is compared as an empty string: [1,2] against [1] under the
    // name "ids" reports "Key ids[1]: 2 != ".
    const Json other = i < target.Items().size() ? target.Items()[i] : Json("");
    if (item.IsObject() && other.IsObject()) {
      report += CompareObjects(item, other);
    } else if (item.IsArray() && other.IsArray()) {
      report += CompareArrays(item, other, array_name);
    } else if (item != other) {
      report += Format(array_name.empty() ? "Index {1}: {2} != {3}\n" : "Key {0}[{1}]: {2} != {3}\n", array_name, i,
                       PlainText(item), PlainText(other));
    }
  }
  return report;
}

}  // namespace StringEx
