/*
 * Settles a nickname by the first rule it breaks, in the order length, characters, lookalikes.
 */
#include "foundation/nickname.h"

#include <algorithm>

#include "platform/lookalike.h"
#include "platform/utf8.h"

std::string Nickname::Key(std::string_view nick) { return Lookalike::Skeleton(nick); }

Nickname::Verdict Nickname::Check(std::string_view nick) {
  int length = Utf8::Length(nick);
  if (length < kMinLength) return Verdict::TooShort;
  if (length > kMaxLength) return Verdict::TooLong;
  for (char32_t letter : Utf8::Decode(nick)) {
    // Refuses even letters beyond 0xFFFF, which would take two UTF-16 code units.
    if (letter > 0xFFFF || !(Utf8::IsLetter(letter) || Utf8::IsNumber(letter))) return Verdict::NotAvailable;
  }
  if (Lookalike::HasInvisible(nick)) return Verdict::NotAvailable;
  const std::string key = Key(nick);
  // Reserved names go through Key too, so that key is compared with key.
  if (std::any_of(kReserved.begin(), kReserved.end(), [&](std::string_view name) { return Key(name) == key; })) {
    return Verdict::NotAvailable;
  }
  return Verdict::Ok;
}
