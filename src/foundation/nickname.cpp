#include "foundation/nickname.h"

#include <algorithm>

#include "platform/utf8.h"

Nickname::Verdict Nickname::Check(std::string_view nick) {
  int length = Utf8::Length(nick);
  if (length < kMinLength) return Verdict::TooShort;
  if (length > kMaxLength) return Verdict::TooLong;
  if (std::find(kReserved.begin(), kReserved.end(), nick) != kReserved.end()) return Verdict::NotAvailable;
  for (char32_t letter : Utf8::Decode(nick)) {
    if (letter > 0xFFFF || !(Utf8::IsLetter(letter) || Utf8::IsNumber(letter))) return Verdict::NotAvailable;
  }
  return Verdict::Ok;
}
