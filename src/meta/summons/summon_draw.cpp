/*
 * Lists, draws and hands out the four kinds of summon item. `SummonDraw::Of` picks an item and a
 * count, and `SummonItem::Give` adds that count to the hero's record as a separate step. The kind
 * decides at each step which table or list the id belongs to.
 */
#include "meta/summons/summon_draw.h"

#include "foundation/enum_ex.h"
#include "foundation/resources_store.h"
#include "game/records/hero_data.h"
#include "game/tables/game_data.h"
#include "meta/collections/collection_rules.h"

// The order is part of the contract: the hourly bonus stores places in this list, so moving a
// group would move bonuses to other items.
std::vector<SummonItem> SummonItem::All() {
  const MetaData& meta = GameData::meta();
  std::vector<SummonItem> items;
  for (const auto& [type, name] : EnumEx::Members<EquipType>())
    items.push_back({SummonType::Equip, static_cast<int>(type)});
  // Takes as many gods from the front of `godArr` as are available, so the available ones must
  // stand first there.
  for (size_t i = 0, available = GodMeta::GetAvailables().size(); i < available; ++i)
    items.push_back({SummonType::God, meta.godArr[i].id});
  for (const ArtifactMeta& artifact : meta.artifactArr) items.push_back({SummonType::Artifact, artifact.id});
  for (const Race* race : SpiritData::GetAvailables()) items.push_back({SummonType::Spirit, race->id});
  return items;
}

const Sprite* SummonItem::Icon() const {
  const MetaData& meta = GameData::meta();
  switch (kind) {
    case SummonType::Artifact: return meta.artf.at(id).GetIcon();
    case SummonType::God: return meta.god.at(id).GetIcon();
    case SummonType::Spirit: return meta.race.at(id).GetIcon();
    case SummonType::Equip: break;
  }
  return ResourcesStore::LoadSprite("Icons/icon_" + EnumEx::Name(static_cast<EquipType>(id)));
}

void SummonItem::ShowIn(ItemSlot* slot, int count) const {
  const MetaData& meta = GameData::meta();
  switch (kind) {
    case SummonType::Equip: return EquipMeta::CoinToSlot(slot, id, count);
    case SummonType::Artifact: return meta.artf.at(id).InitToSlot(slot, count);
    case SummonType::God: return meta.god.at(id).InitToSlot(slot, count);
    case SummonType::Spirit: return meta.race.at(id).InitToSlotAsSpirit(slot, count);
  }
}

void SummonItem::Give(int count) const {
  HeroData& hero = Collections::hero();
  // Stands in the order of `SummonType`, whose value is the index: Artifact is 1 and picks
  // `art_inv`.
  std::vector<int>* lists[] = {&hero.equip_inv, &hero.art_inv, &hero.god_inv, &hero.spr_exp};
  Collections::AddTo(lists[static_cast<int>(kind)]->at(id), count);
}

SummonDraw SummonDraw::Of(SummonType kind, int bet) {
  const auto stake = static_cast<float>(bet);
  const auto of_row = [kind](auto drawn) { return SummonDraw{{kind, drawn.first->id}, drawn.second}; };
  if (kind == SummonType::Artifact) return of_row(ArtifactMeta::Gacha(stake, false));
  if (kind == SummonType::Spirit) return of_row(SpiritData::Gacha(stake, false));
  // A god draw may fall through to equipment, so the caller must read the kind from the result.
  if (kind == SummonType::God && !GodMeta::GetAvailables().empty()) return of_row(GodMeta::Gacha(stake, false));
  const auto [type, count] = EquipMeta::Gacha(stake, false);
  return {{SummonType::Equip, static_cast<int>(type)}, count};
}
