#pragma once

#include <vector>

#include "platform/node.h"

/// Keeps its node hidden until the guide step or the highest stage reaches a threshold.
class ActivateWithLevel : public Component {
 public:
  /// 0 for no such gate.
  int unlockTut = 0, unlockStage = 0;
  /// Those still locked.
  static inline std::vector<Ref<ActivateWithLevel>> tut, stage;

  static void Refresh_Tut();
  static void Refresh_Stage();

  void Awake() override;
};
