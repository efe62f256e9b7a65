#pragma once

#include "battle/fighters/unit.h"

/// Gives a fighter its body, its collider, a shadow and the stun marker, and keeps them fitted to its main picture.
class Figure : public Component {
 public:
  /// Call inside the recipe.
  void Build(Unit& fighter);
  /// For a picture of that size which stands on the fighter's place.
  void Fit(Vec2 size);

  /// The shadow stays flat on the ground, and shrinks as the fighter leaves it.
  void LateUpdate() override;

 protected:
  Ref<Unit> unit_;

 private:
  Ref<Collider> collider_;
  Ref<Node> shadow_;
  float width_ = 0;
};
