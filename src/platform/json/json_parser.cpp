#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/json.h"

/// Builds a `Json` from the events of the library's reader.
class JsonParser {
 public:
  Json result;

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  bool number_unsigned(uint64_t value) { return Add(value); }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Json::Object()); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& name) {
    Level& level = open_.back();
    const auto [place, is_new] = level.places.try_emplace(name, level.value.members_.size());
    if (is_new) level.value.members_.emplace_back(std::move(name), Json());
    level.current = place->second;
    return true;
  }

  // The library's own message quotes the text, which may hold a secret.
  bool parse_error(size_t position, const std::string&, const std::exception&) {
    throw JsonError("malformed JSON at byte " + std::to_string(position));
  }

 private:
  struct Level {
    Json value;
    /// Finds repeated names without a search, so that a huge object takes linear time.
    std::unordered_map<std::string, size_t> places;
    size_t current = 0;
  };

  bool Add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (Level& level = open_.back(); level.value.IsArray()) {
      level.value.Push(std::move(value));
    } else {
      level.value.members_[level.current].second = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    if (open_.size() == Json::kMaxDepth) throw JsonError("JSON nested too deeply");
    open_.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    Json container = std::move(open_.back().value);
    open_.pop_back();
    return Add(std::move(container));
  }

  std::vector<Level> open_;
};

Json Json::Parse(std::string_view text) {
  JsonParser parser;
  // The reader would take a zero byte for the end of the text.
  if (text.find('\0') != text.npos || !nlohmann::json::sax_parse(text, &parser)) throw JsonError("malformed JSON");
  return std::move(parser.result);
}
