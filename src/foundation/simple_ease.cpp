/*
 * Each easing is a captureless curve that maps progress 0 to 1 onto a weight, and one helper
 * clamps the progress, runs the curve and blends the two end values. Only the progress is clamped,
 * not the weight, so elastic curves can swing past either end value. The inward and two-way
 * bounces reuse the outward one with their ends swapped or split at the midpoint.
 */
#include "foundation/simple_ease.h"

#include "platform/math.h"

namespace SimpleEase {
namespace {

using Mathf::kPi;

float Swell(float x) { return std::exp2(10 * x); }
// The quarter-period shift makes this -1 at x = 0 for either period, so the elastic curves land
// exactly on their end or meet at 0.5 halfway.
float Wobble(float x, float period) { return std::sin((x - period / 4) * 2 * kPi / period); }
// 7.5625 is 2.75 squared, so this equals (2.75c - center)² + lift. Neighbouring arcs of the bounce
// meet at 1: at c = 2 / 2.75 both 0.5² + 0.75 and 0.25² + 0.9375 give 1.
float Arc(float c, float center, float lift) { return 7.5625f * (c - center / 2.75f) * (c - center / 2.75f) + lift; }

float Along(float start, float end, float t, float (*curve)(float)) {
  return ApplyEase(start, end, curve(Mathf::Clamp01(t)));
}

}  // namespace

float ApplyEase(float start, float end, float t) { return start + (end - start) * t; }

float Linear(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return c; });
}

float SinIn(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return 1 - std::cos(c * kPi / 2); });
}

float SinOut(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return std::sin(c * kPi / 2); });
}

float SinInOut(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return -0.5f * (std::cos(kPi * c) - 1); });
}

float QuadIn(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return c * c; });
}

float QuadOut(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return -c * (c - 2); });
}

float QuadInOut(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return c < 0.5f ? 2 * c * c : -0.5f * ((2 * c - 1) * (2 * c - 3) - 1); });
}

float ExpoIn(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return Swell(c - 1); });
}

float ExpoOut(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return 1 - Swell(-c); });
}

float ExpoInOut(float start, float end, float t) {
  return Along(start, end, t,
               [](float c) { return c < 0.5f ? 0.5f * Swell(2 * c - 1) : 0.5f * (2 - Swell(1 - 2 * c)); });
}

float ElasticIn(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return -Swell(c - 1) * Wobble(c - 1, 0.3f); });
}

float ElasticOut(float start, float end, float t) {
  return Along(start, end, t, [](float c) { return Swell(-c) * Wobble(c, 0.3f) + 1; });
}

float ElasticOutIn(float start, float end, float t) {
  return Along(start, end, t, [](float c) {
    const float a = 2 * c - 1;
    return a < 0 ? -0.5f * Swell(a) * Wobble(a, 0.45f) : 0.5f * Swell(-a) * Wobble(a, 0.45f) + 1;
  });
}

float BounceOut(float start, float end, float t) {
  return Along(start, end, t, [](float c) {
    if (c < 1 / 2.75f) return Arc(c, 0, 0);
    if (c < 2 / 2.75f) return Arc(c, 1.5f, 0.75f);
    return c < 2.5f / 2.75f ? Arc(c, 2.25f, 0.9375f) : Arc(c, 2.625f, 0.984375f);
  });
}

// Running backwards from `end` mirrors the curve: t = 0 asks for progress 1 towards `start`, and
// so returns `start`.
float BounceIn(float start, float end, float t) { return BounceOut(end, start, 1 - t); }

float BounceInOut(float start, float end, float t) {
  const float u = 2 * Mathf::Clamp01(t);
  const float middle = (start + end) / 2;
  return u < 1 ? BounceOut(middle, start, 1 - u) : BounceOut(middle, end, u - 1);
}

}  // namespace SimpleEase
