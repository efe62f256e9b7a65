#pragma once

#include "platform/tween.h"

struct TweenState {
  EntityId target;
  float duration = 0, delay = 0, elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool real = false, ended = false;
  std::function<Tweens::Apply()> begin;
  Tweens::Apply apply;
  Action on_complete;
};

namespace Tweens {

/// The progress of the tween being applied before easing, for movements that are eased only in part.
float linear_progress();

}  // namespace Tweens
