/*
 * Reads the text of the tables into maps, then copies rows into plain lists. `BuildArrays` has to
 * follow `Parse`, since a list does not notice a later change in its map.
 */
#include "game/tables/meta_data.h"

#include <algorithm>
#include <array>

#include "foundation/data_ex.h"

namespace {

template <class Key, class Row>
std::vector<Row> RowsOf(const OrderedMap<Key, Row>& table) {
  std::vector<Row> rows;
  rows.reserve(table.size());
  for (const auto& [key, row] : table) rows.push_back(row);
  return rows;
}

}  // namespace

MetaData MetaData::Parse(std::string_view text) { return DataEx::ToObject<MetaData>(text); }

void MetaData::BuildArrays() {
  lvArr = RowsOf(lv);
  iapArr = RowsOf(iap);
  attendArr = RowsOf(att);
  onlineArr = RowsOf(online);
  weaponArr = RowsOf(weapon);
  throwArr = RowsOf(thrown);
  subArr = RowsOf(sub);
  helmArr = RowsOf(helm);
  armorArr = RowsOf(armor);
  neckArr = RowsOf(neck);
  ringArr = RowsOf(ring);
  artifactArr = RowsOf(artf);
  godArr = RowsOf(god);
  // The sort is stable, so species with the same `unlock` keep the table's order.
  raceSortedByUnlock = raceArr = RowsOf(race);
  std::stable_sort(raceSortedByUnlock.begin(), raceSortedByUnlock.end(),
                   [](const Race& a, const Race& b) { return a.unlock < b.unlock; });
}

// The array must keep the order of `EquipType`, whose value is the index; `at` throws past the
// end.
const OrderedMap<int, EquipMeta>& MetaData::EquipTable(EquipType type) const {
  return *std::array{&weapon, &thrown, &sub, &helm, &armor, &neck, &ring}.at(static_cast<size_t>(type));
}
