/*
 * Walks a JSON value down to its strings and member names and refuses control characters in them.
 */
#include "server/store/plain_text.h"

#include <algorithm>

#include "platform/utf8.h"
#include "server/refusal.h"

namespace server {

// Decoded first, because single bytes mislead: "À" is C3 80 in UTF-8, and 80 alone would look like
// a C1 control.
void RequirePlainText(std::string_view text) {
  std::u32string letters = Utf8::Decode(text);
  // C0, delete and C1, which no typed text holds.
  auto is_control = [](char32_t letter) { return letter < 0x20 || (letter >= 0x7F && letter < 0xA0); };
  if (std::any_of(letters.begin(), letters.end(), is_control)) {
    throw Refusal(400, "The text contains impossible characters.");
  }
}

// Numbers, booleans and null hold no text and pass.
void RequirePlainJson(const Json& value) {
  if (value.IsString()) return RequirePlainText(value.AsString());
  for (const Json& item : value.Items()) RequirePlainJson(item);
  for (const auto& [name, member] : value.Members()) {
    RequirePlainText(name);
    RequirePlainJson(member);
  }
}

}  // namespace server
