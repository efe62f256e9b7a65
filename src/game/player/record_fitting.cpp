/*
 * Brings a loaded record into the ranges that the code and the current tables expect. The record's
 * FitToTables starts with the hero's, and both work in place through the small Limit and FitList
 * helpers. Numbers are clamped, lists that are too short for their table grow, and FitBoons
 * removes entries from the boon lists.
 */
#include "game/player/record_fitting.h"

#include <algorithm>
#include <climits>

#include "foundation/data_ex.h"
#include "game/records/user_data.h"
#include "game/tables/meta_data.h"

namespace {

/// Leaves room for counting on.
constexpr int kHighestCount = 2'000'000'000;

void Limit(int& value, int highest, int lowest = 0) { value = std::clamp(value, lowest, highest); }

void Limit(BigNumber& value) {
  // The fields are put in range before MakeSuffix works on them: _ becomes -1 or 1, with 0
  // counting as 1, and u is at least 0. A number that is still negative afterwards becomes 0.
  value._ = value._ < 0 ? -1 : 1;
  value.u = std::max(value.u, 0);
  value.MakeSuffix();
  if (value < 0) value = 0;
}

void FitList(std::vector<int>& list, size_t size, int highest) {
  // Only grows, with zeros, so no saved entry is lost. {3, -2} with size 4 becomes {3, 0, 0, 0},
  // given a highest value of at least 3.
  if (list.size() < size) list.resize(size);
  for (int& value : list) Limit(value, highest);
}

template <class Enum>
bool IsMember(int value) {
  // Relies on the enum's values running from 0 without gaps.
  return value >= 0 && value < DataEx::GetEnumCount<Enum>();
}

bool IsKnown(const SpellBoonData& boon) {
  switch (boon.t) {
    case SpellBoonType::Method: return EnumEx::Parse<SpellMethod>(boon.k).has_value();
    case SpellBoonType::Element: return EnumEx::Parse<SpellElement>(boon.k).has_value();
    case SpellBoonType::Enhance: return EnumEx::Parse<SpellEnhance>(boon.k).has_value();
  }
  // Reached when the stored type is none of the cases, which makes the boon unknown.
  return false;
}

void FitBoons(HeroData& hero, const MetaData& tables) {
  for (auto* spirits : {&hero.spirits, &hero.spr_temp}) {
    int known = 0;
    std::erase_if(*spirits, [&](const auto& spirit) {
      // The count starts anew for each list and rises only for ids in the race table. The first
      // MaxCount of those stay, in their order, and later ones go.
      return tables.race.contains(spirit->id) && ++known > SpiritData::MaxCount;
    });
  }
  for (auto* spells : {&hero.spellBoons, &hero.spell_temp}) {
    std::erase_if(*spells, [](const auto& boon) { return !IsKnown(*boon); });
  }
  for (auto* thrown : {&hero.thrownBoons, &hero.throw_temp}) {
    std::erase_if(*thrown, [](const auto& boon) { return !IsMember<ThrownEnhance>(boon->key); });
  }
}

}  // namespace

void FitToTables(HeroData& hero, const MetaData& tables) {
  for (int stat = 0; stat < BasicStatLevel::kStatCount; ++stat) {
    Limit(hero.stat_soul[stat], kHighestLevel);
    Limit(hero.stat_rune[stat], kHighestLevel);
  }

  // These lists have one entry per equipment type, the ones below one per table row, so a table
  // that has grown needs longer lists.
  const int slots = DataEx::GetEnumCount<EquipType>();
  for (auto* list : {&hero.equip_lvs, &hero.equip_now}) FitList(*list, slots, kHighestLevel);
  FitList(hero.equip_inv, slots, kHighestCount);

  for (auto* list : {&hero.art_lvs, &hero.art_ehc}) FitList(*list, tables.artf.size(), kHighestLevel);
  for (auto* list : {&hero.god_lvs, &hero.god_ehc}) FitList(*list, tables.god.size(), kHighestLevel);
  FitList(hero.spr_lvs, tables.race.size(), kHighestLevel);
  FitList(hero.art_inv, tables.artf.size(), kHighestCount);
  FitList(hero.god_inv, tables.god.size(), kHighestCount);
  FitList(hero.spr_exp, tables.race.size(), kHighestCount);
  FitBoons(hero, tables);
}

void FitToTables(UserData& record, const MetaData& tables) {
  FitToTables(record.hero, tables);
  FitList(record.stageCur, DataEx::GetEnumCount<StageMode>(), kHighestLevel);

  for (int* balance : {&record.gem, &record.rune, &record.gold, &record.rbox, &record.tk_ad, &record.ticket}) {
    // No int lies above INT_MAX, so this only lifts negative balances to 0.
    Limit(*balance, INT_MAX);
  }
  Limit(record.soul);
  Limit(record.hi_rune);
  for (int* level : {&record.stageHigh, &record.stageHighGold, &record.stageHighSoul, &record.att, &record.onlineCheck,
                     &record.exEnergy}) {
    Limit(*level, kHighestLevel);
  }
  // Stops short of INT_MAX because these go on rising: GM adds 1 to time and time_m every second,
  // and 147,483,647 steps remain above the limit.
  for (int* count : {&record.time, &record.time_m, &record.vip_exp}) Limit(*count, kHighestCount);
  // May be negative, unlike the counts above, so the range is the same on both sides of 0.
  Limit(record.mmr, kHighestCount, -kHighestCount);
  // Has a lowest value of 1, so a stored 0 becomes 1, while tut below may also be -1.
  Limit(record.lv_soul, kHighestLevel, 1);
  Limit(record.tut, kHighestLevel, -1);

  for (auto& [key, pass] : record.pass) {
    Limit(pass.f, kHighestLevel);
    Limit(pass.p, kHighestLevel);
  }
  for (auto* quests : {&record.dq, &record.rq}) {
    for (auto& [key, quest] : *quests) {
      Limit(quest.v, INT_MAX);
      Limit(quest.l, kHighestLevel);
    }
  }
}
