#pragma once

#include <memory>

#include "battle/slots/weapon_slot.h"

class ThrownWeapon;

/// The player's thrown weapon on the main screen.
class ThrownSlot : public WeaponSlot {
 public:
  Ref<ThrownWeapon> obj;
  /// The list in the player's record. Null until `Init`.
  const std::vector<std::shared_ptr<ChoiceData>>* boons = nullptr;

  /// Shows the weapon and its boons as they are now.
  void Init();
  void Refresh() override;
  void OnClick();
};
