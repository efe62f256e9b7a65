/*
 * Shows the hero's spell in its slot. `Init` looks the spell and its boon list up, and `Refresh`
 * then reads both live.
 */
#include "battle/slots/spell_slot.h"

#include "battle/fighters/hero.h"
#include "battle/weapons/spell_object.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "ui/popups/simple_popup.h"

void SpellSlot::Init() {
  obj = Hero::inst()->spell;
  // Points into the hero's record, so `Init` must run again if the hero is given another one.
  boons = &Hero::inst()->data->spellBoons;
  const std::string picture = Format("Spells/{0}_{1}", EnumEx::Name(obj->method), EnumEx::Name(obj->el));
  img_icon->SetSprite(ResourcesStore::LoadSprite(picture));
  ShowBoons(*boons);
}

void SpellSlot::Refresh() {
  // Until `Init` has run, `boons` is null as well, so this check covers both.
  if (!obj) return;
  ShowCooldown(*obj);
  ShowTimesLeft(*boons);
}

void SpellSlot::OnClick() {
  if (!obj) return;
  const std::string title = StringEx::L(EnumEx::Name(obj->el)) + " " + StringEx::L(EnumEx::Name(obj->method));
  SimplePopup::Show(title, nullptr, obj->ToStringDesc(), 4);
}
