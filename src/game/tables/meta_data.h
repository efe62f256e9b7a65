#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/records/resource.h"
#include "game/tables/collection_metas.h"
#include "game/tables/iap_meta.h"
#include "game/tables/pass_meta.h"
#include "game/tables/race.h"

struct LevelMeta {
  int id = 0;
  int exp = 0;
  RECORD_FIELDS(id, exp)
};

/// The game's tables. They are read once in a run, so pointers to their rows stay good.
struct MetaData {
  OrderedMap<int, LevelMeta> lv;
  OrderedMap<std::string, IAPMeta> iap;
  OrderedMap<int, EquipMeta> weapon, thrown, sub, helm, armor, neck, ring;
  OrderedMap<int, ArtifactMeta> artf;
  OrderedMap<int, GodMeta> god;
  OrderedMap<int, Race> race;
  /// Attendance rewards by day, and online rewards by the hours of play that they need.
  OrderedMap<int, Resource> att, online;
  /// Daily and repeating quests, by quest key.
  OrderedMap<std::string, QuestMeta> dq, rq;
  OrderedMap<int, PassMeta> pass;
  RECORD_FIELDS(lv, iap, weapon, thrown, sub, helm, armor, neck, ring, artf, god, race, att, online, dq, rq, pass)

  /// Copies of the rows in the document's order, made by `BuildArrays`.
  std::vector<LevelMeta> lvArr;
  std::vector<IAPMeta> iapArr;
  std::vector<Resource> attendArr, onlineArr;
  std::vector<EquipMeta> weaponArr, throwArr, subArr, helmArr, armorArr, neckArr, ringArr;
  std::vector<ArtifactMeta> artifactArr;
  std::vector<GodMeta> godArr;
  std::vector<Race> raceArr, raceSortedByUnlock;

  /// Reads the tables alone. Throws `JsonError`, naming the table, row and member.
  static MetaData Parse(std::string_view text);
  /// To be called once the `unlock` of every row of `race` is set.
  void BuildArrays();

  const OrderedMap<int, EquipMeta>& EquipTable(EquipType type) const;
};
