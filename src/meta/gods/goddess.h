// STAND-IN
#pragma once

#include "platform/node.h"

class Goddess : public Component {
 public:
  void Init() {}
};
