/*
 * Gives one icon the picture of a boon and shows its node, for either kind of boon.
 */
#include "battle/slots/hero_boon_icons.h"

#include "foundation/enum_ex.h"
#include "foundation/resources_store.h"
#include "game/records/boons.h"

void HeroBoonIcons::Init(const ChoiceData& data) {
  // The enumerator's name is also the asset's name, so the two must change together.
  icon->SetSprite(ResourcesStore::LoadSprite("Thrown-assets/" + EnumEx::Name(static_cast<ThrownEnhance>(data.key))));
  node()->SetActive(true);
}

void HeroBoonIcons::Init(const SpellBoonData& data) {
  icon->SetSprite(data.GetIcon());
  node()->SetActive(true);
}
