#include "server/store/plain_text.h"

#include "server/refusal.h"

namespace server {

void RequirePlainText(std::string_view text, Lines lines) {
  // C0, delete and C1, which no typed text holds. In UTF-8, C1 is 0xC2 followed by 0x80 to 0x9F.
  auto is_control = [&](size_t at) {
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte == 0xC2 && at + 1 < text.size()) return static_cast<unsigned char>(text[at + 1]) < 0xA0;
    if (lines == Lines::Many && (byte == '\t' || byte == '\n' || byte == '\r')) return false;
    return byte < 0x20 || byte == 0x7F;
  };
  for (size_t at = 0; at < text.size(); ++at) {
    if (is_control(at)) throw Refusal(400, "The text contains impossible characters.");
  }
}

void RequirePlainJson(const Json& value, Lines lines) {
  if (value.IsString()) return RequirePlainText(value.AsString(), lines);
  for (const Json& item : value.Items()) RequirePlainJson(item, lines);
  for (const auto& [name, member] : value.Members()) {
    RequirePlainText(name);
    RequirePlainJson(member, lines);
  }
}

}  // namespace server
