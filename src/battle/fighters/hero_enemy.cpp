/*
 * Builds the duel rival's stats from his record alone. The player's sums come from his collection
 * windows; here the same fields are computed from the game tables and handed to HeroParent. His
 * death wins the stage for the player.
 */
#include "battle/fighters/hero.h"
#include "battle/fighters/spirit.h"
#include "battle/stage/stage.h"
#include "foundation/number_ex.h"
#include "game/tables/game_data.h"
#include "meta/gods/goddess.h"

namespace {

/// Every design below a slot's level counts. Helm and armour take each other's table, as they do for the player.
BuffData SumEquipment(const std::vector<int>& levels) {
  const MetaData& m = GameData::meta();
  BuffData sum;
  size_t slot = 0;
  for (const auto* table : {&m.weapon, &m.thrown, &m.sub, &m.armor, &m.helm, &m.neck, &m.ring}) {
    const int level = levels.at(slot++);
    for (const auto& [id, design] : *table) {
      // Level 3 adds designs 0, 1 and 2; level 0 adds none. The tables above must stay in the
      // order of the record's slots.
      if (id < level) sum += design;
    }
  }
  return sum;
}

/// Of gods or of artifacts.
template <class Table>
std::pair<BuffData, BasicStatLevel> SumOwned(const Table& table, const std::vector<int>& levels,
                                             const std::vector<int>& enhancements) {
  std::pair<BuffData, BasicStatLevel> sum;
  for (const auto& [id, row] : table) {
    // A row at level 3 gives three times its buff, and at level 0 nothing. Both lists need an
    // entry for every id in the table, because at() throws beyond the end.
    sum.first += row * static_cast<float>(levels.at(id));
    sum.second += BuffData::GetOwnBasicStat(id, enhancements.at(id));
  }
  return sum;
}

}  // namespace

void HeroEnemy::Init(HeroData* data) {
  // Must be set before HeroParent::Init, which reads the record for stats, skin and boons.
  this->data = data;
  node()->SetPosition({13, 0});
  node()->SetActive(true);
  KNOCKBACK_DIR = 0.23f;
  HeroParent::Init(true);
  Stage::inst()->eGod->Init();
}

void HeroEnemy::Die() {
  HeroParent::Die();
  Stage::inst()->Result(true);
}

void HeroEnemy::RefreshStat() {
  buff_equip = SumEquipment(data->equip_lvs);
  std::tie(buff_god, stat_god) = SumOwned(GameData::meta().god, data->god_lvs, data->god_ehc);
  std::tie(buff_art, stat_art) = SumOwned(GameData::meta().artf, data->art_lvs, data->art_ehc);
  stat_spirit = SpiritData::PassiveStats(data->spr_lvs);
  HeroParent::RefreshStat();
  for (Spirit* spirit : Stage::inst()->eSpirits) spirit->RefreshStat();
}
