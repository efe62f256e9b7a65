/*
 * Loads the game's tables, from the remote configuration or from a bundled text, and afterwards
 * the leaderboards and the player's ranks. The order is constants, tables, sign-in, leaderboards,
 * and flags tell the rest of the game how far it has come. Bad tables stop the start and offer a
 * retry, while missing leaderboards are only logged or passed over.
 */
#include "game/tables/game_data.h"

#include <stdexcept>

#include "battle/stage/stage_meta.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "game/startup/startup_failure.h"
#include "game/tables/def.h"
#include "game/tables/table_checks.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

constexpr float kPoll = 0.05f;
constexpr int kLogPiece = 8192;

/// Every species that the stages name must exist, and unlocks with the first stage that names it.
void LinkRacesToStages(OrderedMap<int, Race>& races) {
  // A negative unlock marks a species that no stage has named yet.
  for (auto& [id, race] : races) race.unlock = -StageMeta::StageUnit;
  int level = 0;
  for (const StageRow& row : StageMeta::meta) {
    for (const std::string& nick : {row.z0, row.z1, row.b}) {
      bool exists = false;
      for (auto& [id, race] : races) {
        if (race.nick != nick) continue;
        exists = true;
        // Only the first stage counts, since the value is no longer negative afterwards. The third
        // row, for example, unlocks its new species at twice StageUnit.
        if (race.unlock < 0) race.unlock = level;
      }
      if (!exists) throw std::runtime_error(Format("Table race has no row {0}, which stage {1} needs", nick, level));
    }
    level += StageMeta::StageUnit;
  }
  for (const auto& [id, race] : races) {
    // A species that no stage uses is no reason to stop; it is logged and keeps its negative
    // unlock.
    if (race.unlock < 0) Debug::LogError(Format("{0} {1}", race.nick, race.unlock));
  }
}

// Needs a signed-in user, whose id is part of the path. The stored place counts from zero, so 0
// becomes rank 1; if nothing is stored, the rank stays as it was.
void FetchRank(const std::string& board, int UserData::*rank) {
  BackendMng& backend = *BackendMng::inst();
  backend.GetRTDB(board + '/' + *backend.user, [rank](const std::optional<std::string>& json) {
    if (const Json place = Json::Parse(json.value_or("null")); place.IsInteger())
      User::data()->*rank = place.AsInt() + 1;
  });
}

}  // namespace

MetaData& GameData::meta() {
  static MetaData tables;
  return tables;
}

void GameData::Start() { StartRoutine(Co_ReadTables()); }

Routine GameData::Co_ReadTables() {
  BackendMng& backend = *BackendMng::inst();
  while (isServer && !backend.didFetchConfig) co_await WaitEx::GetReal(kPoll);
  try {
    const std::string define = isServer ? Online::ConfigValue("define") : "";
    // An empty text keeps the built-in constants.
    if (!define.empty()) Def::ReadRemote(Json::Parse(define));
    InitMeta(isServer ? Online::ConfigValue(Format("v{0}", Device::kAppVersion)) : textAsset);
  } catch (const std::runtime_error& error) {
    StartupFailure::Report("failed_tables", error.what(), [this] {
      BackendMng::inst()->FetchConfig();
      Start();
    });
    co_return;
  }
  co_await WaitUntil([&] { return backend.IsSignedIn(); });
  FetchRunningMeta({});
}

void GameData::InitMeta(const std::string& s) {
  // Works on a local copy, so tables that fail a check throw before the present ones are replaced.
  // The flag follows last, when the new tables are in place.
  MetaData tables = MetaData::Parse(s);
  CheckTables(tables);
  LinkRacesToStages(tables.race);
  tables.BuildArrays();
  meta() = std::move(tables);
  inst()->didInitMeta = true;
}

void GameData::DebugConfig(const std::string& s) {
  for (const std::string& piece : StringEx::SplitByLength(s, kLogPiece)) Debug::Log(StringEx::TagColor(piece, "cyan"));
}

void GameData::FetchRunningMeta(Action cb) {
  GameData& self = *inst();
  // The game is fine without leaderboards, so a failure does not hold up the start either.
  const Action finish = self.Guard([&self] { self.didFetchedRunningMeta = true; });
  const auto read = self.Guard([&self, finish, cb](const std::optional<std::string>& json) {
    // Runs before the text is read, so an unreadable document still counts as fetched. `cb` runs
    // only when the leaderboards were read.
    finish();
    if (self.ReadLeaderboards(json.value_or("null")) && cb) cb();
  });
  BackendMng::inst()->GetDB("meta", "meta", read, finish);
}

bool GameData::ReadLeaderboards(const std::string& json) {
  try {
    const Json document = Json::Parse(json);
    if (document["leaderboard"].IsNull()) return false;
    rankers_stage = Records::FromJson<std::vector<RankData>>(document["leaderboard"]);
    // Kept for the title screen, which shows it before anything is fetched. If `ranks_mmr` then
    // fails to parse, the stage board stays updated although the result is false.
    Prefs::SetString(kRankersKey, document["leaderboard"].Write());
    rankers_pvp = Records::FromJson<std::vector<RankData>>(document["ranks_mmr"]);
    return true;
  } catch (const JsonError& error) {
    Debug::LogError(Format("The leaderboards cannot be read: {0}", error.what()));
    return false;
  }
}

void GameData::FetchAfterUser() {
  FetchRank("ranks", &UserData::rank);
  FetchRank("ranks_mmr", &UserData::rank_pvp);
}
