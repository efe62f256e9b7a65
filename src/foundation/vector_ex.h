#pragma once

#include "platform/math.h"
#include "platform/physics.h"

class Camera;
class Canvas;

/// Edits of vectors, and random points. Every operation returns a new value.
namespace VectorEx {

constexpr Vec2 V2(Vec3 v) { return v.xy(); }
constexpr Vec3 V3(Vec2 v) { return {v.x, v.y, 0}; }

constexpr Vec3 GetModifiedX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 GetModifiedY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 GetModifiedZ(Vec3 v, float z) { return {v.x, v.y, z}; }
constexpr Vec3 VectorZeroX(Vec3 v) { return GetModifiedX(v, 0); }
constexpr Vec3 VectorZeroY(Vec3 v) { return GetModifiedY(v, 0); }
constexpr Vec3 VectorZeroZ(Vec3 v) { return GetModifiedZ(v, 0); }

constexpr Vec2 AddX(Vec2 v, float d) { return {v.x + d, v.y}; }
constexpr Vec2 AddY(Vec2 v, float d) { return {v.x, v.y + d}; }
constexpr Vec3 AddX(Vec3 v, float d) { return GetModifiedX(v, v.x + d); }
constexpr Vec3 AddY(Vec3 v, float d) { return GetModifiedY(v, v.y + d); }
constexpr Vec3 AddZ(Vec3 v, float d) { return GetModifiedZ(v, v.z + d); }
constexpr Vec3 Add(Vec3 a, Vec2 b) { return a + V3(b); }
constexpr Vec2 Add(Vec2 a, Vec3 b) { return a + V2(b); }

/// Uniform inside the unit disc, or the disc or ball of that radius.
Vec2 Random2();
Vec2 RandomVector2(float radius);
Vec3 RandomVector3(float radius);
Vec2 RandomPointOnCircle(float radius);

/// An aim point that misses `to` by up to `humanizing` times the distance.
Vec2 HumanizedTrajectoryDest(Vec2 from, Vec2 to, float humanizing);

/// The position on the canvas that covers a world position as the camera sees it.
Vec2 WorldToUISpace(const Canvas* canvas, Vec2 world, const Camera* camera);
Vec2 WorldToUISpace(Vec2 world, const Canvas* canvas, const Camera* camera);

}  // namespace VectorEx

namespace PhysicsEx {

/// Pushes a body away from `center`, the weaker the farther, and not at all from one world unit on.
void AddExplosionForce(Rigidbody* body, float force, Vec2 center, float radius, float upward = 0,
                       Rigidbody::ForceMode mode = Rigidbody::ForceMode::Force);

}  // namespace PhysicsEx

namespace DebugEx {

/// Marks a circle for a scene viewer; the game itself shows nothing.
inline void DrawCircle(Vec2 center, float radius, Color color = Colors::kWhite) {}

}  // namespace DebugEx
