#pragma once

#include "battle/slots/weapon_slot.h"

/// The player's thrown weapon on the main screen.
class ThrownSlot : public WeaponSlot {
 public:
  /// Shows the weapon and its boons as they are now.
  void Init();
  void Refresh() override;
  void OnClick();
};
