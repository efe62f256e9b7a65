/*
 * Shows the hero's thrown weapon in its slot; `Init` finds the weapon and its boons, and the
 * shared timer keeps their times current.
 */
#include "battle/slots/thrown_slot.h"

#include "battle/fighters/hero.h"
#include "battle/weapons/thrown_weapon.h"
#include "foundation/string_ex.h"
#include "ui/popups/simple_popup.h"

void ThrownSlot::Init() {
  obj = Hero::inst()->thrown;
  boons = &Hero::inst()->data->thrownBoons;
  // Takes the picture that the weapon itself wears.
  img_icon->SetSprite(obj->spr->sprite());
  ShowBoons(*boons);
}

void ThrownSlot::Refresh() {
  if (!obj) return;
  ShowCooldown(*obj);
  ShowTimesLeft(*boons);
}

void ThrownSlot::OnClick() {
  if (!obj) return;
  SimplePopup::Show(StringEx::L("Weapon Throwing"), nullptr, obj->ToStringDesc(), 3.5f);
}
