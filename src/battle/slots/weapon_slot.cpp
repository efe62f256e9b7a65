/*
 * Gives the slots their common timer and cooldown display.
 */
#include "battle/slots/weapon_slot.h"

#include "battle/stage/stage.h"
#include "battle/weapons/hero_weapon.h"
#include "game/gm.h"

void WeaponSlot::Awake() { icons = tr_icons->GetAllInChildren<HeroBoonIcons>(); }

void WeaponSlot::Start() {
  // The timer starts only with the game's setup, and calls the derived slot's `Refresh`.
  GM::inst()->onInit2.Add(this, [this] { GM::AddTimer(Stage::kTick, Guard([this] { Refresh(); })); });
}

void WeaponSlot::ShowCooldown(const HeroWeapon& weapon) {
  // With 3 of 12 seconds left the fill is 0.25; a ready weapon shows no text.
  fill_cool->SetFill(weapon.cool_remain / weapon.cooldown);
  txt_cooldown->SetText(weapon.cool_remain > 0 ? Format("{0:f1}", weapon.cool_remain) : "");
}
