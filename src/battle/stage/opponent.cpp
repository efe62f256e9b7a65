#include "battle/stage/opponent.h"

#include <algorithm>

#include "foundation/data_ex.h"
#include "foundation/random_ex.h"
#include "game/tables/def.h"
#include "game/tables/game_data.h"
#include "platform/format.h"

namespace Opponent {
namespace {

// Far beyond what play reaches, and low enough that no sum of them overflows.
constexpr int kHighestStatLevel = 100'000'000;
constexpr int kHighestItemLevel = 100'000;
/// Of the spell, and of the thrown weapon.
constexpr size_t kMostBoons = 20;

void FitLevels(std::vector<int>& levels, size_t count) {
  levels.resize(count);
  for (int& level : levels) level = std::clamp(level, 0, kHighestItemLevel);
}

void FitProgress(HeroData& hero) {
  const MetaData& tables = GameData::meta();
  for (BasicStatLevel* levels : {&hero.stat_soul, &hero.stat_rune}) {
    levels->VisitFields([](std::string_view, int& level) { level = std::clamp(level, 0, kHighestStatLevel); });
  }
  for (auto* list : {&hero.equip_lvs, &hero.equip_now}) FitLevels(*list, EnumEx::Members<EquipType>().size());
  for (auto* list : {&hero.god_lvs, &hero.god_ehc}) FitLevels(*list, tables.god.size());
  for (auto* list : {&hero.art_lvs, &hero.art_ehc}) FitLevels(*list, tables.artf.size());
  FitLevels(hero.spr_lvs, tables.race.size());
  for (const auto& [slot, name] : EnumEx::Members<EquipType>()) {
    int& design = hero.equip_now[static_cast<size_t>(slot)];
    if (!tables.EquipTable(slot).contains(design)) design = 0;
  }
}

bool IsKnown(const SpiritData& spirit) { return GameData::meta().race.contains(spirit.id); }
bool IsKnown(const ChoiceData& boon) { return boon.key >= 0 && boon.key < DataEx::GetEnumCount<ThrownEnhance>(); }
bool IsKnown(const SpellBoonData& boon) {
  switch (boon.t) {
    case SpellBoonType::Method: return EnumEx::Parse<SpellMethod>(boon.k).has_value();
    case SpellBoonType::Element: return EnumEx::Parse<SpellElement>(boon.k).has_value();
    case SpellBoonType::Enhance: return EnumEx::Parse<SpellEnhance>(boon.k).has_value();
  }
  return false;
}

template <class Boon>
void KeepKnown(std::vector<std::shared_ptr<Boon>>& boons, size_t most) {
  std::erase_if(boons, [](const auto& boon) { return !IsKnown(*boon); });
  boons.resize(std::min(boons.size(), most));
}

void FitBoons(HeroData& hero) {
  if (hero.god && !GameData::meta().god.contains(hero.god->id)) hero.god = nullptr;
  if (hero.artifact && !GameData::meta().artf.contains(hero.artifact->id)) hero.artifact = nullptr;
  KeepKnown(hero.spirits, SpiritData::MaxCount);
  KeepKnown(hero.spellBoons, kMostBoons);
  KeepKnown(hero.thrownBoons, kMostBoons);
}

template <class List>
void RemoveAny(List& boons) {
  if (!boons.empty()) boons.erase(boons.begin() + RandomEx::Random(0, static_cast<int>(boons.size())));
}

}  // namespace

std::optional<UserData> Read(std::string_view text) {
  try {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) return std::nullopt;
    UserData record = Records::FromJson<UserData>(json);
    FitProgress(record.hero);
    FitBoons(record.hero);
    return record;
  } catch (const JsonError& error) {
    Debug::Log(Format("The opponent's record is unreadable: {0}", error.what()));
    return std::nullopt;
  }
}

void TrimBoons(HeroData& hero) {
  const int count = (hero.god ? 1 : 0) + (hero.artifact ? 1 : 0) +
                    static_cast<int>(hero.spirits.size() + hero.spellBoons.size() + hero.thrownBoons.size());
  Debug::Log(Format("<color=cyan>enemy's boons cnt {0}</color>", count));
  for (int excess = count - Def::Cnt_Boons_PVP; excess > 0; --excess) {
    switch (RandomEx::Random(0, 5)) {
      case 0: hero.god = nullptr; break;
      case 1: hero.artifact = nullptr; break;
      case 2: RemoveAny(hero.spirits); break;
      case 3: RemoveAny(hero.spellBoons); break;
      default: RemoveAny(hero.thrownBoons);
    }
  }
}

}  // namespace Opponent
