/*
 * Plane geometry and motion steps that keep no state; `SmoothDamp` leaves its velocity with the
 * caller, who passes it back for the next step.
 */
#include "platform/math.h"

Vec2 Affine::InversePoint(Vec2 p) const {
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (determinant == 0) return {};
  const Vec2 d = p - origin;
  return Vec2{d.x * y_axis.y - d.y * y_axis.x, d.y * x_axis.x - d.x * x_axis.y} / determinant;
}

namespace Mathf {

Vec2 Rotate(Vec2 v, float degrees) {
  const float sine = std::sin(degrees * kDeg2Rad), cosine = std::cos(degrees * kDeg2Rad);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float max_step) {
  const float distance = Distance(from, to);
  // The test for zero keeps a negative step from dividing by zero when both points coincide.
  return distance <= max_step || distance == 0 ? to : from + (to - from) / distance * max_step;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smooth_time, float max_speed, float delta_time) {
  smooth_time = std::max(smooth_time, 1e-4f);
  // The spring pulls toward a point no farther away than the speed limit allows.
  const Vec2 goal = MoveTowards(from, to, max_speed * smooth_time);
  const float frequency = 2 / smooth_time;
  const float decay = std::exp(-frequency * delta_time);
  const Vec2 gap = from - goal;
  // This is the exact solution of the spring's equation, not an approximation by small steps, so a
  // long `delta_time` does not make it swing out. With `delta_time` 0 the position and velocity
  // stay as they were.
  const Vec2 drift = (velocity + gap * frequency) * delta_time;
  velocity = (velocity - drift * frequency) * decay;
  return goal + (gap + drift) * decay;
}

}  // namespace Mathf
