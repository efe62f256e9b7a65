#pragma once

#include <array>
#include <string_view>

/// The rules for a chosen nickname, which the game and the backend both apply.
namespace Nickname {

/// In UTF-16 code units.
inline constexpr int kMinLength = 2;
inline constexpr int kMaxLength = 14;

inline constexpr std::array<std::string_view, 11> kReserved = {
    "ADMIN", "Admin", "운영자", "administrator", "Administrator", "///", "//", "/", "GM", "Gm", "gm"};

enum class Verdict { Ok, TooShort, TooLong, NotAvailable };

/// A nickname is made of letters and digits of any script, and is not reserved.
Verdict Check(std::string_view nick);

}  // namespace Nickname
