#include "server/store/players.h"

#include <algorithm>

#include "foundation/nickname.h"
#include "server/refusal.h"
#include "server/store/ladder.h"
#include "server/store/nodes.h"
#include "server/store/plain_text.h"

namespace server::players {
namespace {

constexpr int kFirstRating = 100;
constexpr size_t kHelmSlot = 3;

int IntOr(const Json& value, int otherwise) { return value.IsNull() ? otherwise : value.AsInt(); }

int HelmOf(const Json& record) {
  const std::vector<Json>& worn = record["hero"]["equip_now"].Items();
  return worn.size() > kHelmSlot ? IntOr(worn[kHelmSlot], 0) : 0;
}

/// Throws `JsonError` where a balance, a score or the hero is of the wrong type.
void CheckShape(const Json& record) {
  for (const char* name : {"lv_soul", "mmr", "gem", "rune", "gold", "rbox", "ticket", "tk_ad", "stageHigh",
                           "stageHighGold", "stageHighSoul", "tut"}) {
    IntOr(record[name], 0);
  }
  for (const char* name : {"hero", "soul"}) {
    if (!record[name].IsNull() && !record[name].IsObject()) throw JsonError(name);
  }
  HelmOf(record);
  if (record["nick"].AsString().empty()) throw JsonError("nick");
}

bool Holds(Database& db, const std::string& uid, const std::string& nick) {
  return db
      .Text(
          "SELECT uid FROM players WHERE uid = :uid AND nick = :saved"
          " UNION ALL SELECT uid FROM nick_claims WHERE uid = :claimer AND nick = :claimed",
          {uid, nick, uid, nick})
      .has_value();
}

/// The key that `uid` is to store beside `nick`, or empty for none: a player who goes by his user id holds none, and
/// neither does one who kept a lookalike of another's name from before keys were kept. Refuses a nickname that breaks
/// the rules or could pass for another player's.
std::string KeyFor(Database& db, const std::string& uid, const std::string& nick) {
  if (nick == uid) return "";
  bool is_his = Holds(db, uid, nick);
  if (!is_his && Nickname::Check(nick) != Nickname::Verdict::Ok) throw Refusal(400, "That nickname is not available.");
  std::string key = Nickname::Key(nick);
  // Held until the name is taken, so that no other server gives it away meanwhile.
  db.Lock("nick:" + key);
  std::vector<Database::Row> holders = db.Select(
      1,
      "SELECT uid FROM players WHERE nick_key = :saved UNION ALL SELECT uid FROM nick_claims WHERE nick_key = :claimed",
      {key, key});
  if (std::all_of(holders.begin(), holders.end(), [&](const Database::Row& row) { return row[0] == uid; })) return key;
  if (is_his) return "";
  throw Refusal(409, "That nickname is already taken.");
}

void SetScores(Database& db, const std::string& uid, std::optional<int64_t> stage, std::optional<int64_t> rating,
               int64_t now) {
  ladder::SetScore(db, ladder::kStage, uid, stage, now);
  ladder::SetScore(db, ladder::kRating, uid, rating, now);
}

}  // namespace

std::string PlayerLock(const std::string& uid) { return "player:" + uid; }

Json CheckedRecord(const std::string& uid, const std::string& text) {
  if (text.size() > kMaxRecordBytes) throw Refusal(413, "The saved game is too large.");
  try {
    Json record = Json::Parse(text);
    CheckShape(record);
    // The reason for a ban, which the game keeps in the record, is the operator's and may run over several lines.
    for (const auto& [name, member] : record.Members()) {
      RequirePlainText(name);
      RequirePlainJson(member, name == "black" ? Lines::Many : Lines::One);
    }
    record.Set("id", uid);
    return record;
  } catch (const JsonError&) {
    throw Refusal(400, "The saved game is damaged.");
  }
}

void Save(Database& db, const std::string& uid, const Json& record, int64_t now) {
  // His scores are read and then changed.
  db.Lock(PlayerLock(uid));
  const std::string& nick = record["nick"].AsString();
  std::string key = KeyFor(db, uid, nick);
  db.Run(
      "INSERT INTO players (uid, nick, helm, record, nick_key) VALUES (:uid, :nick, :helm, :record, NULLIF(:key, ''))"
      " ON CONFLICT (uid) DO UPDATE SET nick = excluded.nick, helm = excluded.helm, record = excluded.record,"
      " nick_key = excluded.nick_key",
      {uid, nick, HelmOf(record), record.Write(), key});
  db.Touch("users/" + uid);
  if (IsBanned(db, uid)) {
    SetScores(db, uid, {}, {}, now);
  } else {
    SetScores(db, uid, IntOr(record["stageHigh"], 0), IntOr(record["mmr"], kFirstRating), now);
  }
}

std::optional<std::string> Load(Database& db, const std::string& uid) {
  return db.Text("SELECT record FROM players WHERE uid = :uid", {uid});
}

void Erase(Database& db, const std::string& uid) {
  db.Lock(PlayerLock(uid));
  db.Run("DELETE FROM players WHERE uid = :uid", {uid});
  db.Run("DELETE FROM nick_claims WHERE uid = :uid", {uid});
  db.Touch("users/" + uid);
  SetScores(db, uid, {}, {}, 0);
}

void ClaimNick(Database& db, const std::string& uid, const std::string& nick) {
  std::string key = KeyFor(db, uid, nick);
  db.Run(
      "INSERT INTO nick_claims (uid, nick, nick_key) VALUES (:uid, :nick, NULLIF(:key, ''))"
      " ON CONFLICT (uid) DO UPDATE SET nick = excluded.nick, nick_key = excluded.nick_key",
      {uid, nick, key});
}

std::optional<std::string> NickOwner(Database& db, const std::string& nick) {
  return db.Text(
      "SELECT uid FROM players WHERE nick = :saved UNION ALL SELECT uid FROM nick_claims WHERE nick = :claimed",
      {nick, nick});
}

bool IsBanned(Database& db, const std::string& uid) {
  Json reason = nodes::Get(db, "black/" + uid);
  return !reason.IsNull() && reason != "";
}

void ApplyBan(Database& db, const std::string& uid, int64_t now) {
  // Before his record is read, so that a save of his on another server meanwhile is not written over.
  db.Lock(PlayerLock(uid));
  std::optional<std::string> text = Load(db, uid);
  if (!text) return;
  Json record = Json::Parse(*text);
  if (!IsBanned(db, uid)) record.Set("black", nullptr);
  Save(db, uid, record, now);
}

bool Mark(Database& db, const std::string& uid, const std::string& mark) {
  // In one statement, so that of two servers that mark him at once only one is told that it did.
  return db.Text("INSERT INTO marks VALUES (:uid, :mark) ON CONFLICT DO NOTHING RETURNING uid", {uid, mark})
      .has_value();
}

void Unmark(Database& db, const std::string& uid, const std::string& mark) {
  db.Run("DELETE FROM marks WHERE uid = :uid AND mark = :mark", {uid, mark});
}

bool HasMark(Database& db, const std::string& uid, const std::string& mark) {
  return db.Text("SELECT uid FROM marks WHERE uid = :uid AND mark = :mark", {uid, mark}).has_value();
}

}  // namespace server::players
