/*
 * Takes apart the target and the form of a request. A form is split at its separators before
 * anything is decoded, so that an escaped "&" or "=" stays part of its text.
 */
#include "server/service/request.h"

#include <algorithm>
#include <boost/url/pct_string_view.hpp>
#include <charconv>

#include "platform/utf8.h"
#include "server/refusal.h"
#include "server/store/plain_text.h"

namespace server {
namespace {

constexpr int kMaxFields = 16;

Refusal Malformed() { return Refusal(400, "The request is malformed."); }

std::string Decode(std::string_view encoded) {
  auto escaped = boost::urls::make_pct_string_view(encoded);
  if (!escaped) throw Malformed();
  boost::urls::encoding_opts options;
  options.space_as_plus = true;
  std::string text = escaped->decode(options);
  if (!Utf8::IsValid(text)) throw Malformed();
  RequirePlainText(text);
  return text;
}

}  // namespace

std::string RequestName(std::string_view target) {
  // "/api/user-save/?v=1" loses its query, then its last slash, and gives "user-save". Without any
  // slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole text.
  target = target.substr(0, target.find('?'));
  if (target.ends_with('/')) target.remove_suffix(1);
  return std::string(target.substr(target.rfind('/') + 1));
}

Form::Form(std::string_view encoded) {
  if (encoded.empty()) return;
  // Sixteen fields have 15 separators, so a 16th is one field too many.
  if (std::count(encoded.begin(), encoded.end(), '&') >= kMaxFields) throw Malformed();
  for (std::string_view field : Utf8::Split(encoded, '&')) {
    // Only the first "=" divides; later ones belong to the value.
    size_t equals = field.find('=');
    if (equals == std::string_view::npos) throw Malformed();
    fields_.emplace_back(Decode(field.substr(0, equals)), Decode(field.substr(equals + 1)));
  }
}

const std::string& Form::Text(std::string_view name) const {
  // If a name comes twice, the first one counts.
  for (const auto& [key, value] : fields_) {
    if (key == name) return value;
  }
  throw Malformed();
}

int Form::Integer(std::string_view name) const {
  const std::string& text = Text(name);
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "5x", "+5", an empty text and one too large for an int
  // are all refused.
  if (error != std::errc() || end != text.data() + text.size()) throw Malformed();
  return number;
}

}  // namespace server
