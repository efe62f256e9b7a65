#pragma once

#include "battle/slots/weapon_slot.h"

/// The player's spell on the main screen.
class SpellSlot : public WeaponSlot {
 public:
  /// Shows the spell and its boons as they are now.
  void Init();
  void Refresh() override;
  void OnClick();
};
