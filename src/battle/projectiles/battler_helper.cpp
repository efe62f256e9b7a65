/*
 * Picks the nearest node, tests ranges and keeps roaming nodes inside shared bounds, while the
 * component supplies their random steps.
 */
#include "battle/projectiles/battler_helper.h"

#include "foundation/transform_ex.h"
#include "foundation/vector_ex.h"

namespace BattlerHelper {

Node* FindClosest(const Node* me, const std::vector<Ref<Node>>& targets) {
  const auto distance = [me](const Node* other) {
    return Mathf::Distance(me->local_position(), other->local_position());
  };
  // `std::ranges::min` needs at least one element, so an empty list is answered before it is
  // called.
  return targets.empty() ? nullptr : std::ranges::min(targets, {}, distance).get();
}

bool IsCloseEnough(const Node* me, Vec2 target, float range) { return Mathf::Distance(me->position(), target) < range; }

void Boundarize(Node* me) {
  const Vec2 place = me->position();
  TransformEx::LocalPosition(me, std::clamp(place.x, min_x, max_x), std::clamp(place.y, min_y, max_y));
}

}  // namespace BattlerHelper

void BattleHelperComponent::Wander(Node* me, float speed) const {
  // Scaling by the frame time keeps each step short at high frame rates.
  me->Translate(VectorEx::RandomPointOnCircle(speed * Time::delta()));
}
