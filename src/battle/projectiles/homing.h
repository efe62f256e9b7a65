#pragma once

#include "platform/physics.h"

struct Template;

/// Base of the movers that chase a target with their y axis forward. Without a target they stop steering.
class Chaser : public Component {
 public:
  Ref<Node> target;
  /// World units a second.
  float speed = 0;

 protected:
  Vec2 ToTarget() const { return target->position() - node()->position(); }
  /// One frame's flight along `heading`, which may have any length.
  void Fly(Vec2 heading);
};

/// Starts with a push along its y axis that bends its way, and fades at the rate `time`.
class ChaseCurved : public Chaser {
 public:
  float force = 0, time = 0;
  Vec2 vecForce;

  void Start() override { vecForce = node()->up() * force; }
  void Update() override;
};

/// The same, but the push weighs as much at any distance and loses a tenth every frame.
class HMSample : public Chaser {
 public:
  float force = 0, time = 0;
  Vec2 vecForce;

  void Start() override { vecForce = node()->up() * force; }
  void Update() override;
};

/// Steers its node's body.
class SimpleHoming : public Chaser {
 public:
  /// Degrees a second, when the target is abeam.
  float rotateSpeed = 200;
  Ref<Rigidbody> rb;

  SimpleHoming() { speed = 5; }

  void Start() override { rb = node()->Get<Rigidbody>(); }
  void Update() override;
};

/// Makes for a point on the way, and after `checkLimit` seconds for the target. Any contact destroys it.
class SwarmMissile : public Chaser {
 public:
  float startForce = 0, time = 0, checkLimit = 0;
  Vec2 updateForce, targetPos;
  float checktime = 0;
  /// It has turned to the target.
  bool bCheck = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override { node()->Destroy(); }
};

/// Fires a ring of swarm missiles at every press.
class SwarmMissileDemo : public Component {
 public:
  Ref<Node> target;
  const Template* effect = nullptr;
  int count = 0;

  void Update() override;
};
