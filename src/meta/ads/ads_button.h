// STAND-IN
#pragma once

#include "platform/node.h"

class AdsButton : public Component {
 public:
  static constexpr int COOLTIME = 45;
  static inline int remain = 0;
};
