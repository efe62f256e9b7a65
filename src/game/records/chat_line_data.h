#pragma once

#include <string>
#include <string_view>

#include "platform/record.h"

/// One line of the chat.
struct ChatLineData {
  static constexpr const char* COLOR_ADMIN = "orange";
  static constexpr const char* COLOR_SPECIAL = "yellow";
  static constexpr const char* COLOR_MINE = "lime";
  static constexpr const char* COLOR_OTHER = "white";
  static constexpr const char* TYPE_SHOUT = "shout";

  /// The nickname, the message, the type (none for an ordinary line), and the id of the helm picture.
  NullableText n, m, t, h;
  RECORD_FIELDS(n, m, t, h)

  ChatLineData() = default;
  ChatLineData(std::string nick, std::string type, std::string msg)
      : n(std::move(nick)), m(std::move(msg)), t(std::move(type)) {}

  /// The player's own nickname.
  static std::string GetNick();
  bool IsMineMessage() const { return n == GetNick(); }

  static std::string GetNickColor(std::string_view nick);
  std::string GetMessageColor(std::string_view nick, std::string_view type) const;
  /// The message in its colour; and the same after the nickname.
  std::string GetFinalMessage() const;
  std::string To1LineString() const;
};
