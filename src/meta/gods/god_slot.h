/*
 * Gives the shared slot its access to the hero's active god.
 */
#pragma once

#include "meta/collections/active_slot.h"

class GodSlot : public ActiveSlot {
 protected:
  float* Remaining() const override;
  std::optional<Boon> Describe() const override;
  void Forget() override;
  void OnExpired() override;
};
