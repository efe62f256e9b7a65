/*
 * Prices the levels of spirits and makes random spell boons. `New` draws the type first, because
 * it decides which enum the member comes from. The member is kept by name in `k`, which later
 * serves as both text key and icon name, so renaming an enum member affects both.
 */
#include "game/records/boons.h"

#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"

namespace {

/// The first method and the first element are what a spell has without a boon, so they are never drawn.
std::string DrawMember(SpellBoonType type) {
  if (type == SpellBoonType::Method) return EnumEx::Name(RandomEx::SampleEnum<SpellMethod>(1));
  if (type == SpellBoonType::Element) return EnumEx::Name(RandomEx::SampleEnum<SpellElement>(1));
  return EnumEx::Name(RandomEx::SampleEnum<SpellEnhance>());
}

}  // namespace

int SpiritData::ExpToUpgrade(int lv) {
  // Level 0 costs 10,000 and level 3 costs 100,000; the linear part then starts at 200,000 for
  // level 4.
  if (lv < 4) return 5'000 * (lv + 1) * (lv + 2);
  return lv < 10 ? 100'000 * lv - 200'000 : 500'000;
}

int SpiritData::GoldToUpgrade(int lv) { return 500 * lv + 500; }

std::shared_ptr<SpellBoonData> SpellBoonData::New() {
  auto boon = std::make_shared<SpellBoonData>();
  boon->r = static_cast<float>(60 * RandomEx::Random(1, 21));
  // The drawn index is cast to the type, so the weights must stand in the enum's order.
  boon->t = static_cast<SpellBoonType>(RandomEx::Gatcha({20, 40, 40}));
  boon->k = DrawMember(boon->t);
  return boon;
}

std::string SpellBoonData::ToStringName() const {
  return Format("{0} {1} ({2})", StringEx::L("Spell"), StringEx::L(EnumEx::Name(t)), StringEx::L(k));
}

const Sprite* SpellBoonData::GetIcon() const { return ResourcesStore::LoadSprite("Spells/" + k); }
