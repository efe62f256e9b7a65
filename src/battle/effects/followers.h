#pragma once

#include "platform/frame_time.h"
#include "platform/node.h"

/// Keeps its node on a target, for as long as it has one.
class FollowObject : public Component {
 public:
  Ref<Node> target;

  void Init(Node* t) { target = t; }

  void Update() override {
    if (target) node()->SetPosition(target->position());
  }
};

/// Eases its node after a point in the target's own space.
class SmoothFollower : public Component {
 public:
  Ref<Node> target;
  Vec2 offset;
  /// World units a second, and about the seconds that it takes to arrive.
  float maxSpeed = 0, smoothTime = 0;
  /// Its velocity.
  Vec2 vector;

  void Update() override {
    if (!target) return;
    const Vec2 goal = target->world().Point(offset);
    node()->SetPosition(Mathf::SmoothDamp(node()->position(), goal, vector, smoothTime, maxSpeed, Time::delta()));
  }
};
