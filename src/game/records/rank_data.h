#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/record.h"

/// One entry of a leaderboard.
struct RankData {
  /// The rank, from 0.
  int r = 0;
  /// The highest stage, or the rating.
  int p = 0;
  /// The nickname, the id of the helm picture, and the player's message.
  NullableText n, h, m;
  RECORD_FIELDS(r, p, n, h, m)

  /// The text key of the leaderboard on which a player is shown, and the rank there; ("", -1) when on neither.
  static std::pair<std::string, int> GetRanker(std::string_view nick);
};
