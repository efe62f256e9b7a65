#include "game/tables/table_checks.h"

#include <algorithm>
#include <stdexcept>

#include "game/tables/meta_data.h"
#include "platform/format.h"

namespace {

/// Gives what is wrong with a row, or null.
using Fault = const char*;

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
  CheckRows(name, table, [next = 0](int key, const Row& row) mutable -> Fault {
    return key != next++ || row.id != key ? "keys and ids must count up from 0" : nullptr;
  });
}

Fault FaultOfReward(const Resource& reward) {
  if (!Resource::IsKind(reward.r)) return "r is no kind of resource";
  return reward.n <= 0 && !(reward.b > BigNumber()) ? "the amount must be above 0" : nullptr;
}

Fault FaultOfRace(int, const Race& race) {
  if (race.nick.empty()) return "nick is missing";
  if (race.hp <= 0 || race.spd <= 0) return "hp and spd must be above 0";
  // Points are multiplied by levels and summed over all species, which must still fit an int.
  const auto [least, most] = std::minmax({race.hp, race.rgn, race.tuf, race.spd, race.aspd, race.atk, race.mag,
                                          race.acc, race.cri, race.def, race.res, race.eva, race.crr});
  if (least < 0 || most > 300) return "stat points must be from 0 to 300";
  if (race.bullet.empty()) return nullptr;
  return race.aspd <= 0 || race.btype.empty() ? "a shooter needs aspd above 0 and a btype" : nullptr;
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
  CheckRows("god", tables.god, [previous = 0](int key, const GodMeta& god) mutable -> Fault {
    if (key == 0 && god.unlock != 0) return "the first god must unlock at 0";
    return god.unlock < std::exchange(previous, god.unlock) ? "gods must be in the order of their unlock" : nullptr;
  });
  CheckNumbered("race", tables.race);
  CheckRows("race", tables.race, FaultOfRace);

  CheckRows("iap", tables.iap, FaultOfShopItem);
  CheckRows("dq", tables.dq, FaultOfQuest);
  CheckRows("rq", tables.rq, FaultOfQuest);
  CheckRows("att", tables.att, [next = 0](int day, const Resource& reward) mutable -> Fault {
    return day != next++ ? "days must count up from 0" : FaultOfReward(reward);
  });
  CheckRows("online", tables.online, [previous = -1](int hours, const Resource& reward) mutable -> Fault {
    return hours <= std::exchange(previous, hours) ? "hours must rise" : FaultOfReward(reward);
  });
}
