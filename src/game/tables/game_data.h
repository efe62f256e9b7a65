#pragma once

#include <vector>

#include "foundation/singleton.h"
#include "game/records/rank_data.h"
#include "game/tables/meta_data.h"

/// Reads the game tables and constants from the remote configuration, and fetches the leaderboards.
class GameData : public SceneSingleton<GameData> {
 public:
  std::vector<RankData> rankers_stage, rankers_pvp;

  /// Empty until the tables are read; never reloaded after that, so pointers to rows hold.
  static MetaData& meta();

  static void FetchRunningMeta(Action cb);
  static void FetchAfterUser();
};
