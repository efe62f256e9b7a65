#include "server/store/ladder.h"

#include <algorithm>
#include <cstdlib>

namespace server::ladder {
namespace {

/// Rivals may be this much further from the rating than the nearest one, so that it is not always the same.
constexpr int64_t kRatingLeeway = 15;

struct Standing {
  int64_t score;
  int64_t seniority;  ///< Minus the time at which the score was reached, so that more is better.
};

std::optional<Standing> StandingOf(Database& db, Board board, const std::string& uid) {
  auto rows = db.Select(2, "SELECT score, seniority FROM scores WHERE uid = :uid AND board = :board", {uid, board});
  if (rows.empty()) return std::nullopt;
  return Standing{std::stoll(rows[0][0]), std::stoll(rows[0][1])};
}

/// Keeping count of the players per score makes a rank a sum over scores, however many players there are. Every save
/// changes counts that other players share, so they change at the end of the transaction.
void Tally(Database& db, Board board, int64_t score, int64_t change) {
  db.Later("tally:" + std::to_string(board) + ":" + std::to_string(score), [&db, board, score, change] {
    std::optional<int64_t> players = db.Number(
        "INSERT INTO tallies VALUES (:board, :score, :change)"
        " ON CONFLICT (board, score) DO UPDATE SET players = tallies.players + excluded.players RETURNING players",
        {board, score, change});
    if (players == 0) db.Run("DELETE FROM tallies WHERE board = :board AND score = :score", {board, score});
  });
}

}  // namespace

void SetScore(Database& db, Board board, const std::string& uid, std::optional<int64_t> score, int64_t now) {
  std::optional<Standing> old = StandingOf(db, board, uid);
  if (old && old->score == score) return;
  if (old) Tally(db, board, old->score, -1);
  if (!score) {
    if (old) db.Run("DELETE FROM scores WHERE uid = :uid AND board = :board", {uid, board});
    return;
  }
  db.Run(
      "INSERT INTO scores VALUES (:uid, :board, :score, :seniority)"
      " ON CONFLICT (uid, board) DO UPDATE SET score = excluded.score, seniority = excluded.seniority",
      {uid, board, *score, -now});
  Tally(db, board, *score, 1);
}

std::optional<int64_t> Rank(Database& db, Board board, const std::string& uid) {
  std::optional<Standing> own = StandingOf(db, board, uid);
  if (!own) return std::nullopt;
  db.Settle();
  int64_t better =
      db.Number("SELECT SUM(players) FROM tallies WHERE board = :board AND score > :score", {board, own->score})
          .value_or(0);
  if (better >= kListed) return better;
  return better + *db.Number(
                      "SELECT COUNT(*) FROM (SELECT 1 FROM scores WHERE board = :board AND score = :score"
                      " AND (seniority, uid) > (:seniority, :uid) ORDER BY seniority, uid LIMIT :most) AS earlier",
                      {board, own->score, own->seniority, uid, kListed - better});
}

Json Leaderboard(Database& db, Board board) {
  Json entries = Json::Array();
  for (const Database::Row& row :
       db.Select(3,
                 "SELECT score, nick, helm FROM (SELECT * FROM scores WHERE board = :board"
                 " ORDER BY score DESC, seniority DESC, uid DESC LIMIT :most) AS best"
                 " JOIN players ON players.uid = best.uid ORDER BY score DESC, seniority DESC, best.uid DESC",
                 {board, kListed})) {
    entries.Push(
        Json::Object({{"r", entries.Size()}, {"p", std::stoll(row[0])}, {"n", row[1]}, {"h", row[2]}, {"m", ""}}));
  }
  return entries;
}

std::vector<std::string> Rivals(Database& db, const std::string& uid, int64_t rating) {
  // Looking both ways from the player's own seniority gives players of one rating different neighbours.
  int64_t seniority = StandingOf(db, kRating, uid).value_or(Standing{}).seniority;
  std::vector<Database::Row> near;
  for (const char* side : {">= (:score, :seniority) ORDER BY score, seniority, uid",
                           "< (:score, :seniority) ORDER BY score DESC, seniority DESC, uid DESC"}) {
    auto rows = db.Select(
        2,
        std::string("SELECT uid, score FROM scores WHERE board = :board AND uid <> :uid AND (score, seniority) ") +
            side + " LIMIT 5",
        {kRating, uid, rating, seniority});
    near.insert(near.end(), rows.begin(), rows.end());
  }
  auto distance = [&](const Database::Row& row) -> int64_t { return std::llabs(std::stoll(row[1]) - rating); };
  int64_t nearest = INT64_MAX;
  for (const Database::Row& row : near) nearest = std::min(nearest, distance(row));
  std::vector<std::string> rivals;
  for (const Database::Row& row : near) {
    if (distance(row) - nearest <= kRatingLeeway) rivals.push_back(row[0]);
  }
  return rivals;
}

}  // namespace server::ladder
