/*
 * Goes through the tables and throws at the first row that breaks a rule. Each rule is a function
 * that returns its complaint or null, and `CheckRows` puts the table's name and the row's key
 * before it. Some rules remember earlier rows, so they depend on the table's order and need a new
 * function object for each run.
 */
#include "game/tables/table_checks.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "foundation/data_ex.h"
#include "game/player/record_fitting.h"
#include "game/tables/meta_data.h"
#include "platform/format.h"

namespace {

/// Gives what is wrong with a row, or null.
using Fault = const char*;

// `fault_of` is one object for the whole loop, so what it counts or adds up carries over from row
// to row.
template <class Key, class Row, class Check>
void CheckRows(const char* name, const OrderedMap<Key, Row>& table, Check fault_of) {
  for (const auto& [key, row] : table) {
    if (const Fault fault = fault_of(key, row))
      throw std::runtime_error(Format("Table {0}, row {1}: {2}", name, key, fault));
  }
}

/// The saved record's lists are indexed by the ids of these tables.
template <class Row>
void CheckNumbered(const char* name, const OrderedMap<int, Row>& table) {
  if (table.empty()) throw std::runtime_error(Format("Table {0} is missing or empty", name));
  // Keys 0, 1, 3 fail at row 3, where 2 was due. `ArtifactsPanel` relies on this when it takes a
  // position in its list for an id.
  CheckRows(name, table, [next = 0](int key, const Row& row) mutable -> Fault {
    return key != next++ || row.id != key ? "keys and ids must count up from 0" : nullptr;
  });
}

Fault FaultOfReward(const Resource& reward) {
  if (!Resource::IsKind(reward.r)) return "r is no kind of resource";
  // Either amount is enough: the plain `n` or the big `b`.
  return reward.n <= 0 && !(reward.b > BigNumber()) ? "the amount must be above 0" : nullptr;
}

Fault FaultOfRace(int, const Race& race) {
  if (race.nick.empty()) return "nick is missing";
  if (race.hp <= 0 || race.spd <= 0) return "hp and spd must be above 0";
  const int least = std::min({race.hp, race.rgn, race.tuf, race.spd, race.aspd, race.atk, race.mag, race.acc, race.cri,
                              race.def, race.res, race.eva, race.crr});
  if (least < 0) return "stat points must not be negative";
  // A species without a bullet may have an `aspd` of 0.
  if (race.bullet.empty()) return nullptr;
  return race.aspd <= 0 || race.btype.empty() ? "a shooter needs aspd above 0 and a btype" : nullptr;
}

/// A spirit of each species lends its points, times a share of its level, to the hero, and the sums must fit an int
/// with room to spare for the hero's own levels and those of his gods and artifacts.
auto FaultOfSpiritSums() {
  constexpr double kMostLevels = INT_MAX / 2.0;
  // The largest sum of one stat that, at the highest level, still gives no more than half of
  // INT_MAX.
  const double most_points = kMostLevels / (SpiritData::PassiveStatMulti * kHighestLevel);
  return [most_points, sums = std::vector<double>(BasicStatLevel::kStatCount)](int, const Race& race) mutable -> Fault {
    bool is_too_many = false;
    size_t index = 0;
    BasicStatLevel().VisitFields([&](std::string_view stat, int) {
      // There is one running sum for each stat, in the order of `VisitFields`. The row reported is
      // the one that tips a sum over, which need not have the most points itself.
      is_too_many |= (sums[index++] += DataEx::GetField<int>(race, stat)) > most_points;
    });
    return is_too_many ? "the stat points of all species add up to too many" : nullptr;
  };
}

Fault FaultOfQuest(const std::string& key, const QuestMeta& quest) {
  if (quest.id != key) return "id must equal the key";
  return quest.req <= 0 ? "req must be above 0" : FaultOfReward(quest);
}

Fault FaultOfShopItem(const std::string& key, const IAPMeta& item) {
  if (item.id != key) return "id must equal the key";
  if (item.price < 0) return "price must not be negative";
  const std::string& type = item.priceType;
  const bool is_known = type == IAPMeta::KEY_CASH || type == IAPMeta::KEY_ADS || type == IAPMeta::KEY_TIME;
  return is_known || Resource::IsKind(type) ? nullptr : "priceType is unknown";
}

}  // namespace

void CheckTables(const MetaData& tables) {
  CheckNumbered("weapon", tables.weapon);
  CheckNumbered("thrown", tables.thrown);
  CheckNumbered("sub", tables.sub);
  CheckNumbered("helm", tables.helm);
  CheckNumbered("armor", tables.armor);
  CheckNumbered("neck", tables.neck);
  CheckNumbered("ring", tables.ring);
  CheckNumbered("artf", tables.artf);
  CheckNumbered("god", tables.god);
  CheckNumbered("race", tables.race);
  CheckRows("race", tables.race, FaultOfRace);
  // Comes after `FaultOfRace` has passed all rows, so negative points are reported as such before
  // they can lower a sum.
  CheckRows("race", tables.race, FaultOfSpiritSums());

  CheckRows("iap", tables.iap, FaultOfShopItem);
  CheckRows("dq", tables.dq, FaultOfQuest);
  CheckRows("rq", tables.rq, FaultOfQuest);
  CheckRows("att", tables.att, [next = 0](int day, const Resource& reward) mutable -> Fault {
    return day != next++ ? "days must count up from 0" : FaultOfReward(reward);
  });
  // Starting from -1 lets the first key be 0. Gaps are fine but steps back are not: 2, 5, 3 fails
  // at 3.
  CheckRows("online", tables.online, [previous = -1](int hours, const Resource& reward) mutable -> Fault {
    return hours <= std::exchange(previous, hours) ? "hours must rise" : FaultOfReward(reward);
  });
}
