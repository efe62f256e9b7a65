#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "server/store/database.h"

/// The players in the order of their scores. Of two with one score, the one who reached it first leads.
namespace server::ladder {

enum Board : int64_t { kStage, kRating };

/// The length of a leaderboard. Below it, equal scores share a rank.
inline constexpr int64_t kListed = 100;

/// `now` is in milliseconds since 1970. Without a score the player leaves the board.
void SetScore(Database& db, Board board, const std::string& uid, std::optional<int64_t> score, int64_t now);
/// 0 for the first place.
std::optional<int64_t> Rank(Database& db, Board board, const std::string& uid);
/// Entries as the game reads them: rank, points, nickname, helm and message.
Json Leaderboard(Database& db, Board board);
/// A few other players whose rating is nearest to `rating`.
std::vector<std::string> Rivals(Database& db, const std::string& uid, int64_t rating);

}  // namespace server::ladder
