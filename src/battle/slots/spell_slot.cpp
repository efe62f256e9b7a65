#include "battle/slots/spell_slot.h"

#include "battle/fighters/hero.h"
#include "battle/weapons/spell_object.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "ui/popups/simple_popup.h"

void SpellSlot::Init() {
  const SpellObject& spell = *Hero::inst()->spell;
  const std::string picture = Format("Spells/{0}_{1}", EnumEx::Name(spell.method), EnumEx::Name(spell.el));
  img_icon->SetSprite(ResourcesStore::LoadSprite(picture));
  ShowBoons(Hero::inst()->data->spellBoons);
}

void SpellSlot::Refresh() {
  ShowCooldown(*Hero::inst()->spell);
  ShowTimesLeft(Hero::inst()->data->spellBoons);
}

void SpellSlot::OnClick() {
  const SpellObject& spell = *Hero::inst()->spell;
  const std::string title = StringEx::L(EnumEx::Name(spell.el)) + " " + StringEx::L(EnumEx::Name(spell.method));
  SimplePopup::Show(title, nullptr, spell.ToStringDesc(), 4);
}
