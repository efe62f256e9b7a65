#pragma once

#include "platform/physics.h"

/// Carries its node to a point along an arc. An owner that has both movers enables the one that it wants.
class ProjectileCurved2D : public Component {
 public:
  /// World units a second, along the ground.
  float speed = 1.7f;
  /// The height of the arc for each unit of distance.
  float addY = 0.2f;
  /// Turns a picture that points left along the flight.
  bool willLook = true;
  /// The share of the flight for which the collider is off.
  float collisioningLife = 0.85f;
  /// Misses the target by up to this share of the distance.
  float humanizing = 0;

  /// That of its node, if there is one.
  Ref<Collider> coll;
  /// The point under it on the straight way, and the end of that way.
  Vec2 from, to;
  float remainDist = 0, totalDist = 0;
  /// The share of the flight that is done.
  float life = 0;
  Action onArrived;

  /// Starts from where it is. `on_arrived` is called once.
  void Init(Vec2 dest, Action on_arrived);

  void Awake() override { coll = node()->Get<Collider>(); }
  void Update() override;
  /// Hands the collider back switched on, since the other mover never touches it.
  void OnDisable() override;
};

/// Carries its node to a point in a straight line.
class ProjectileFlat2D : public Component {
 public:
  /// World units a second.
  float speed = 2.2f;
  bool willLook = true;
  float humanizing = 0;

  Vec2 dest;
  Action onArrived;

  /// Starts from where it is. `on_arrived` is called once.
  void Init(Vec2 to, Action on_arrived);
  /// Turns a picture that points left towards `dest`.
  void LookAt();

  void Update() override;
};
