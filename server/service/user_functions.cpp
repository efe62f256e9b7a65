/*
 * Serves a player's requests about his record, nickname, recommender, opponents and reports. The
 * table at the end ties each request name to a function, which takes its input from `call.form`,
 * works on `call.db` for `call.uid` and returns the body of the reply. Errors leave as a thrown
 * `Refusal`. Matches and referrals read the "users/" records, so they depend on what the players
 * have saved.
 */
#include "platform/utf8.h"
#include "server/refusal.h"
#include "server/service/call.h"
#include "server/service/remote_config.h"
#include "server/service/sparring_hero.h"
#include "server/store/ladder.h"
#include "server/store/nodes.h"
#include "server/store/paths.h"
#include "server/store/plain_text.h"
#include "server/store/players.h"

namespace server {
namespace {

// The stage that the caller's saved record must show before his recommender is paid.
constexpr int kReferralStage = 20;
constexpr int kReferralGems = 300;

// The stored record is JSON text already, so it is pasted in without parsing. A player without one
// gets "user":null beside the time.
std::string Load(Call& call) {
  return "{\"user\":" + players::Load(call.db, call.uid).value_or("null") +
         ",\"now\":" + std::to_string(call.request.now) + "}";
}

// The record is checked while the arguments are made, so if that throws, nothing is saved.
std::string Save(Call& call) {
  players::Save(call.db, call.uid, players::CheckedRecord(call.uid, call.form.Text("data")), call.request.now);
  return "OK";
}

// The path holds nothing but the uid, so a player has one place for a backup, not a series.
std::string BackUp(Call& call) {
  nodes::Put(call.db, "backups/" + call.uid, players::CheckedRecord(call.uid, call.form.Text("data")));
  return "OK";
}

// The total rises only when `Mark` returns true; the answer is "OK" either way, so the game may
// repeat the request.
std::string CountPlayer(Call& call) {
  if (players::Mark(call.db, call.uid, "counted")) nodes::Count(call.db, "players");
  return "OK";
}

std::string ClaimNick(Call& call) {
  players::ClaimNick(call.db, call.uid, call.form.Text("newID"));
  return "OK";
}

/// The game pays the caller itself; the player whom he names is paid here, a few times a day at most, since a
/// record's stage is the game's own word and an account costs nothing.
std::string FillRecommender(Call& call) {
  // In milliseconds, like the request's time. Dividing by it numbers the days since 1970:
  // 1,000,000,000,000 / 86,400,000 gives day 11574.
  constexpr int64_t kDay = 24 * 3600 * 1000;
  std::optional<std::string> recommender = players::NickOwner(call.db, call.form.Text("recommender"));
  if (!recommender) throw Refusal(404, "No player has that nickname.");
  if (*recommender == call.uid) throw Refusal(400, "You cannot recommend yourself.");
  Json record = paths::Get(call.db, Path("users/" + call.uid));
  // Read from the saved record, not from the request; a record without the field is refused like
  // one below the stage.
  if (record["stageHigh"].IsNull() || record["stageHigh"].AsInt() < kReferralStage) {
    throw Refusal(403, "Please reach stage " + std::to_string(kReferralStage) + " and save your game first.");
  }
  // Only looked at here and set after the payment, so a caller turned away by the day's limit
  // below can try again tomorrow.
  if (players::HasMark(call.db, call.uid, "referred")) throw Refusal(409, "You have already registered a recommender.");
  // His day's tally is read and then raised: other servers that pay him wait until this one is through.
  call.db.LockInOrder(players::PlayerLock(*recommender));
  std::string tallies = "referrals/" + *recommender + "/";
  std::string today = tallies + std::to_string(call.request.now / kDay);
  // A day without a row counts as 0. With a limit of 3, tallies of 0, 1 and 2 let a payment
  // through and 3 refuses it.
  if (call.db.Number("SELECT value FROM counters WHERE name = :name", {today}).value_or(0) >=
      call.limits.referrals_per_day) {
    throw Refusal(429, "That player has been recommended enough for today. Please try again tomorrow.");
  }
  paths::Push(call.db, Path("mails/" + *recommender),
              Json::Object({{"r", "gem"}, {"n", kReferralGems}, {"t", "Reward"}}));
  players::Mark(call.db, call.uid, "referred");
  // Drops this recommender's tallies of earlier days. Names compare as text, which agrees with the
  // order of the days because their numbers have equally many digits. Today's own row is spared,
  // as the upper bound is exclusive.
  call.db.Run("DELETE FROM counters WHERE name > :low AND name < :high", {tallies, today});
  nodes::Count(call.db, today);
  return "OK";
}

// Picks one of the rivals near the given rating at random. With none, it makes up a hero from the
// game's tables and returns it unstored, which is why this counts as a read.
std::string FindMatch(Call& call) {
  int rating = call.form.Integer("mmr");
  std::vector<std::string> rivals = ladder::Rivals(call.db, call.uid, rating);
  if (rivals.empty()) {
    // The tables are a string inside the configuration that is itself JSON, hence the second
    // parse.
    Json tables = Json::Parse(RemoteConfig(call.db, call.shipped_tables)[kTablesKey].AsString());
    return SparringHero(tables, rating, call.random).Write();
  }
  const std::string& rival = rivals[call.random() % rivals.size()];
  // A nickname equal to the uid is the one an account starts with; the reply shows a stock name in
  // its place.
  Json record = paths::Get(call.db, Path("users/" + rival));
  // A duel needs no more than this, and the rest is the rival's own business.
  return Json::Object({{"nick", record["nick"] == rival ? Json("Nameless Hero") : record["nick"]},
                       {"mmr", record["mmr"]},
                       {"stageHigh", record["stageHigh"]},
                       {"hero", record["hero"]}})
      .Write();
}

/// A game whose settings name a translation service asks that one instead.
std::string Translate(Call&) { throw Refusal(501, "No translation service is set up."); }

// Cuts a report to size and appends it to the log. The limit is asked first, so a refused report
// writes nothing.
std::string FileReport(Call& call, std::string_view kind, std::string_view name, const Fields& fields) {
  constexpr int kMaxNameLength = 64;
  constexpr int kMaxValueLength = 1000;
  if (!AllowEach(call.limits.reports, call.limits.reports_by_address, call)) throw Refusal(429, "Too many reports.");
  Json values = Json::Object();
  // Shared by all values, not given to each. Values of 700 and 500 characters keep 700 and 300;
  // later ones keep their keys but become empty. Keys do not use up room.
  int room = kMaxValueLength;
  for (const auto& [key, value] : fields) {
    std::string_view kept = Utf8::Prefix(value, room);
    values.Set(Utf8::Prefix(key, kMaxNameLength), kept);
    room -= Utf8::Length(kept);
  }
  paths::Push(call.db, Path("log"),
              Json::Object({{"at", call.request.now},
                            {"uid", call.uid},
                            {"kind", Utf8::Prefix(kind, kMaxNameLength)},
                            {"name", Utf8::Prefix(name, kMaxNameLength)},
                            {"values", values}}));
  return "OK";
}

std::string Log(Call& call) { return FileReport(call, "log", "", call.form.fields()); }

/// The fields are "kind", "name" and then the report's own.
std::string Report(Call& call) {
  const Fields& fields = call.form.fields();
  // Guards the two indexes and the `begin() + 2` below. The fields count by position, whatever
  // their keys; exactly two leave a report without values.
  if (fields.size() < 2) throw Refusal(400, "A report needs a kind and a name.");
  RequirePlainText(fields[0].second);
  RequirePlainText(fields[1].second);
  return FileReport(call, fields[0].second, fields[1].second, Fields(fields.begin() + 2, fields.end()));
}

constexpr Function kFunctions[] = {
    {"user-load", Function::kReads, Load},
    {"user-save", Function::kWrites, Save},
    {"user-backup", Function::kWrites, BackUp},
    {"user-counter", Function::kWrites, CountPlayer},
    {"user-isNickOK", Function::kWrites, ClaimNick},
    {"user-fillRecommender", Function::kWrites, FillRecommender},
    {"user-findMatch", Function::kReads, FindMatch},
    {"user-translate", Function::kReads, Translate},
    {"etc-log", Function::kWrites, Log},
    {"etc-report", Function::kWrites, Report},
};

}  // namespace

std::span<const Function> UserFunctions() { return kFunctions; }

}  // namespace server
