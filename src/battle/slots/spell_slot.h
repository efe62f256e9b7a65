#pragma once

#include <memory>

#include "battle/slots/weapon_slot.h"

class SpellObject;

/// The player's spell on the main screen.
class SpellSlot : public WeaponSlot {
 public:
  Ref<SpellObject> obj;
  /// The list in the player's record. Null until `Init`.
  const std::vector<std::shared_ptr<SpellBoonData>>* boons = nullptr;

  /// Shows the spell and its boons as they are now.
  void Init();
  void Refresh() override;
  void OnClick();
};
