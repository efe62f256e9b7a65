#pragma once

#include <vector>

#include "foundation/singleton.h"

/// Distances and bounds for figures that roam a field.
namespace BattlerHelper {

inline float max_x = 0, min_x = 0, max_y = 0, min_y = 0;

/// By local positions; the first of equals, and null when there is none.
Node* FindClosest(const Node* me, const std::vector<Ref<Node>>& targets);
bool IsCloseEnough(const Node* me, Vec2 target, float range);
/// Brings a node at the top of the scene back within the bounds.
void Boundarize(Node* me);
inline void MakeAttack(Node* me) {}

}  // namespace BattlerHelper

class BattleHelperComponent : public SceneSingleton<BattleHelperComponent> {
 public:
  /// One frame's step in a random direction.
  void Wander(Node* me, float speed) const;
};
