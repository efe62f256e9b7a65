#pragma once

#include "battle/fighters/skill_object.h"

class ProjectileCurved2D;

/// A lobbed shot. It flies on after a hit, and ends where it lands.
class Skill_CurvedRange : public SkillObject {
 public:
  Ref<ProjectileCurved2D> move;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override { OnCollision(other); }

 protected:
  void OnInit() override;
};

/// A straight shot, which flies past its target point until it hits.
class Skill_FlatRange : public SkillObject {
 public:
  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnInit() override;
};

/// A swing on the spot. Unless it splashes, the first fighter of the target side that it touches spends it.
class Skill_MeleeAttack : public SkillObject {
 public:
  /// Points its y axis at the target.
  bool willLookAt = false;
  /// Game seconds that it lasts; 0 for ever.
  float autoHide = 0.4f;

  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnInit() override;
};
