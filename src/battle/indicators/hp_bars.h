// STAND-IN
#pragma once

#include "platform/widgets.h"

class HPBarImageFollower : public Component {
 public:
  Ref<Image> origin;
};

class HPBarImage : public Component {
 public:
  Ref<Image> bar;
  Ref<HPBarImageFollower> follower;

  void FillAmount(float ratio) { bar->SetFill(ratio); }
};
