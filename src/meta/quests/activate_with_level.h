// STAND-IN
#pragma once

#include "platform/node.h"

class ActivateWithLevel : public Component {
 public:
  int unlockTut = 0, unlockStage = 0;

  static void Refresh_Tut() {}
  static void Refresh_Stage() {}
};
