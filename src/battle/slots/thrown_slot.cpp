#include "battle/slots/thrown_slot.h"

#include "battle/fighters/hero.h"
#include "battle/weapons/thrown_weapon.h"
#include "foundation/string_ex.h"
#include "ui/popups/simple_popup.h"

void ThrownSlot::Init() {
  img_icon->SetSprite(Hero::inst()->thrown->spr->sprite());
  ShowBoons(Hero::inst()->data->thrownBoons);
}

void ThrownSlot::Refresh() {
  ShowCooldown(*Hero::inst()->thrown);
  ShowTimesLeft(Hero::inst()->data->thrownBoons);
}

void ThrownSlot::OnClick() {
  SimplePopup::Show(StringEx::L("Weapon Throwing"), nullptr, Hero::inst()->thrown->ToStringDesc(), 3.5f);
}
