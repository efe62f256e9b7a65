// STAND-IN
#pragma once

#include "platform/node.h"

class GuideQuest : public Component {
 public:
  /// Called once by the game manager, after start-up.
  static void Scenario() {}
};
