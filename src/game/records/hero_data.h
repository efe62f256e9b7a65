#pragma once

#include <memory>
#include <vector>

#include "game/records/basic_stat_level.h"
#include "game/records/boons.h"

/// The hero's progression. A plain copy shares the active boons; `DataEx::DeepClone` does not.
struct HeroData {
  BasicStatLevel stat_soul, stat_rune;

  /// By `EquipType`: coins, the highest design reached, and the design worn.
  std::vector<int> equip_inv, equip_lvs, equip_now;

  /// By id: level (0 while not owned), shards and enhancement level. Then the active one, or null.
  std::vector<int> god_lvs, god_inv, god_ehc;
  std::shared_ptr<GodData> god;
  std::vector<int> art_lvs, art_inv, art_ehc;
  std::shared_ptr<ArtifactData> artifact;

  /// By race id: level, and experience, which is never spent.
  std::vector<int> spr_lvs, spr_exp;
  std::vector<std::shared_ptr<SpiritData>> spirits;

  std::vector<std::shared_ptr<SpellBoonData>> spellBoons;
  std::vector<std::shared_ptr<ChoiceData>> thrownBoons;

  /// The boons set aside during a match against another player.
  std::shared_ptr<GodData> god_temp;
  std::shared_ptr<ArtifactData> art_temp;
  std::vector<std::shared_ptr<SpiritData>> spr_temp;
  std::vector<std::shared_ptr<SpellBoonData>> spell_temp;
  std::vector<std::shared_ptr<ChoiceData>> throw_temp;

  RECORD_FIELDS(stat_soul, stat_rune, equip_inv, equip_lvs, equip_now, god_lvs, god_inv, god_ehc, god, art_lvs, art_inv,
                art_ehc, artifact, spr_lvs, spr_exp, spirits, spellBoons, thrownBoons, god_temp, art_temp, spr_temp,
                spell_temp, throw_temp)
};
