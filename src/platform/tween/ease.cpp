/*
 * Turns linear progress into eased progress by a formula for each curve and keeps no state; the
 * Back and Elastic curves leave the range 0 to 1 on their way.
 */
#include "platform/tween.h"

namespace {

constexpr float kOvershoot = 1.70158f;

float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float BounceOut(float t) {
  // 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives 1 and
  // the second 0.25 + 0.75.
  const auto arc = [t](float centre, float lift) {
    const float from_centre = t - centre / 2.75f;
    return 7.5625f * from_centre * from_centre + lift;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  using Mathf::kPi;
  // Pins both ends exactly: OutExpo by its formula would stop at 1 - 1/1024.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::OutQuad: return t * (2 - t);
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::OutBack: return 1 - BackIn(1 - t, kOvershoot);
    case Ease::InOutBack:
      return t < 0.5f ? BackIn(2 * t, kOvershoot * 1.525f) / 2 : 1 - BackIn(2 - 2 * t, kOvershoot * 1.525f) / 2;
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((t - 0.075f) * 2 * kPi / 0.3f);
    case Ease::OutBounce: return BounceOut(t);
  }
  return t;
}
