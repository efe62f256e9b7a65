/*
 * Supplies random points, converts world positions to canvas positions and pushes bodies away from
 * a point. The functions keep no state here; the random ones draw from the platform's generator.
 */
#include "foundation/vector_ex.h"

#include "platform/random.h"
#include "platform/render.h"
#include "platform/ui_layout.h"

namespace VectorEx {

Vec2 Random2() { return Random::InsideUnitCircle(); }
Vec2 RandomVector2(float radius) { return Random2() * radius; }
Vec3 RandomVector3(float radius) { return Random::InsideUnitSphere() * radius; }

Vec2 RandomPointOnCircle(float radius) {
  const auto radians = static_cast<float>(Random::Range(0, 360));
  return Vec2{std::cos(radians), std::sin(radians)} * radius;
}

Vec2 HumanizedTrajectoryDest(Vec2 from, Vec2 to, float humanizing) {
  // At a distance of 10 with 0.1 the miss is at most 1 unit. With 0 no random point is drawn.
  return humanizing == 0 ? to : to + Random2() * Mathf::Distance(from, to) * humanizing;
}

Vec2 WorldToUISpace(const Canvas* canvas, Vec2 world, const Camera* camera) {
  // Every canvas fills the screen, centred on the origin.
  constexpr float kCanvasHeight = kCanvasSize.y / kPixelsPerUnit;
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Pixels are first counted from the screen's centre, then scaled by height on both axes, which
  // keeps proportions. On a 1080-pixel-high screen, 540 pixels above the centre become half of
  // kCanvasHeight.
  return (camera->WorldToScreen(world) - screen / 2) * (kCanvasHeight / screen.y);
}

Vec2 WorldToUISpace(Vec2 world, const Canvas* canvas, const Camera* camera) {
  return WorldToUISpace(canvas, world, camera);
}

}  // namespace VectorEx

void PhysicsEx::AddExplosionForce(Rigidbody* body, float force, Vec2 center, float radius, float upward,
                                  Rigidbody::ForceMode mode) {
  const Vec2 away = body->node()->position() - center;
  // The upward part is added before normalizing, so it turns the push without strengthening it. A
  // force of 10 at distance 0.25 pushes with 7.5.
  body->AddForce(VectorEx::AddY(away, upward).Normalized() * (force * Mathf::Clamp01(1 - away.Length())), mode);
}
