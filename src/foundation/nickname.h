#pragma once

#include <array>
#include <string>
#include <string_view>

/// The rules for a chosen nickname, which the game and the backend both apply.
namespace Nickname {

/// In UTF-16 code units.
inline constexpr int kMinLength = 2;
inline constexpr int kMaxLength = 14;

/// Refused together with every name that could pass for one of them.
inline constexpr std::array<std::string_view, 11> kReserved = {
    "ADMIN", "Admin", "운영자", "administrator", "Administrator", "///", "//", "/", "GM", "Gm", "gm"};

enum class Verdict { Ok, TooShort, TooLong, NotAvailable };

/// A nickname is made of visible letters and digits of any script, and cannot pass for a reserved name.
Verdict Check(std::string_view nick);

/// What two nicknames that a reader could take for each other have in common: no two players hold one key.
std::string Key(std::string_view nick);

}  // namespace Nickname
