#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

class b2Body;

/// Moves its node in game time. Nothing pushes it: its velocity changes only when it is set or a force is added.
class Rigidbody : public Component {
 public:
  enum class ForceMode { Force, Impulse };

  /// World units and degrees a second.
  Vec2 velocity;
  float angular_velocity = 0;

  /// Its mass is 1; a force acts for one frame.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;
};

/// A trigger that follows its node's place, angle and scale. When two begin to overlap, by a move or an activation,
/// every enabled component of both nodes hears `OnTriggerEnter`, unless its node was deactivated meanwhile.
class Collider : public Component {
 public:
  /// Shapes are in the node's own space.
  void SetBox(Vec2 size, Vec2 offset = {}) { Reshape(size / 2, offset, false); }
  void SetCircle(float radius, Vec2 offset = {}) { Reshape({radius, radius}, offset, true); }

  std::string layer = "Default";

  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;
  /// The other running colliders of a layer that overlap this one now.
  std::vector<Collider*> Overlaps(std::string_view on_layer) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Contacts;

  void Reshape(Vec2 half_size, Vec2 offset, bool round);
  /// Brings the body to where the node is.
  void Follow();

  Vec2 half_size_{0.05f, 0.05f}, offset_;
  bool round_ = false;
  /// Only while it is running.
  b2Body* body_ = nullptr;
  Affine followed_;
  uint64_t enabled_as_ = 0;
};
