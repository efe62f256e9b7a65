/*
 * Turns a `Json` tree into text by recursion. `Value` picks the form by type, and `List` calls it
 * back for each entry, where overloading chooses between plain elements and named members. All of
 * them append to `out`, and `depth_` carries the indentation.
 */
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/json.h"
#include "platform/utf8.h"

namespace {

class JsonWriter {
 public:
  explicit JsonWriter(bool pretty) : pretty_(pretty) {}

  std::string out;

  void Value(const Json& value) {
    switch (value.type()) {
      case Json::Type::Null: out += "null"; break;
      case Json::Type::Bool: out += value.AsBool() ? "true" : "false"; break;
      case Json::Type::Int: return Number(value.AsInt64());
      case Json::Type::Uint: return Number(value.AsUint64());
      case Json::Type::Double: return std::isfinite(value.AsDouble()) ? Number(value.AsDouble()) : Value(nullptr);
      case Json::Type::String: return Quoted(value.AsString());
      case Json::Type::Array: return List('[', value.Items(), ']');
      case Json::Type::Object: return List('{', value.Members(), '}');
    }
  }

 private:
  void Value(const Json::Member& member) {
    Quoted(member.first);
    out += pretty_ ? ": " : ":";
    Value(member.second);
  }

  // Without a format, `to_chars` gives the shortest digits that read back as the same number, so
  // the double 5.0 is written 5.
  void Number(auto number) {
    char digits[32];
    out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
  }

  void Quoted(std::string_view text) {
    out += '"';
    for (size_t at = 0; at < text.size();) {
      // `Next` also moves `at` forward, which is why the loop has no step of its own.
      const char32_t letter = Utf8::Next(text, at);
      if (letter == '"' || letter == '\\') {
        out += {'\\', static_cast<char>(letter)};
      } else if (letter == '\n') {
        out += "\\n";
      } else if (letter < ' ') {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(letter));
        out += escape;
      } else {
        Utf8::Append(out, letter);
      }
    }
    out += '"';
  }

  // The depth drops before the last `NewLine`, so the closing bracket lines up with the line that
  // opened it. An empty list stays on one line, as [].
  template <class Entry>
  void List(char open, const std::vector<Entry>& entries, char close) {
    out += open;
    ++depth_;
    for (const Entry& entry : entries) {
      if (&entry != entries.data()) out += ',';
      NewLine();
      Value(entry);
    }
    --depth_;
    if (!entries.empty()) NewLine();
    out += close;
  }

  void NewLine() {
    if (pretty_) out.append(1, '\n').append(depth_ * 2, ' ');
  }

  bool pretty_;
  size_t depth_ = 0;
};

}  // namespace

std::string Json::Write(bool pretty) const {
  JsonWriter writer(pretty);
  writer.Value(*this);
  return std::move(writer.out);
}
