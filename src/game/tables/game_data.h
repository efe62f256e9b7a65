#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "game/records/rank_data.h"
#include "game/tables/meta_data.h"

/// Reads the game tables and constants from the remote configuration, and fetches the leaderboards.
class GameData : public SceneSingleton<GameData> {
 public:
  /// The stored setting that keeps the stage leaderboard for the next start's title.
  static constexpr const char* kRankersKey = "rankers";

  /// The tables come from the remote configuration, or else from `textAsset`.
  bool isServer = true;
  std::string textAsset;
  bool didInitMeta = false, didFetchedRunningMeta = false;
  int census = 1;
  std::vector<RankData> rankers_stage, rankers_pvp;

  /// Empty until the tables are read; never reloaded after that, so pointers to rows hold.
  static MetaData& meta();

  /// Throws `std::runtime_error`, naming the table and the row, for tables that the game cannot be played with.
  static void InitMeta(const std::string& s);
  static void DebugConfig(const std::string& s);
  /// Reads the leaderboards. `cb` runs only if there are any.
  static void FetchRunningMeta(Action cb);
  /// Reads the player's two ranks.
  static void FetchAfterUser();

  void Start() override;

 private:
  Routine Co_ReadTables();
  bool ReadLeaderboards(const std::string& json);
};
