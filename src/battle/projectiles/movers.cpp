/*
 * Moves a node to a point and reports the arrival through a callback. `Init` fixes the destination
 * and each `Update` steps towards it. The curved mover tracks a point on the ground and draws the
 * node above it, while the flat one moves the node itself.
 */
#include "battle/projectiles/movers.h"

#include "foundation/behaviour_ex.h"
#include "foundation/transform_ex.h"
#include "foundation/vector_ex.h"

namespace {

Vec2 Aim(Vec2 from, Vec2 to, float humanizing) {
  return humanizing == 0 ? to : VectorEx::HumanizedTrajectoryDest(from, to, humanizing);
}

/// Clears the callback first, since it may start the next flight.
void Report(Action& on_arrived) {
  if (const Action call = std::exchange(on_arrived, {})) call();
}

}  // namespace

void ProjectileCurved2D::Init(Vec2 dest, Action on_arrived) {
  from = node()->position();
  to = Aim(from, dest, humanizing);
  totalDist = remainDist = Mathf::Distance(from, dest);
  life = 0;
  onArrived = std::move(on_arrived);
  if (coll) coll->SetEnabled(life > collisioningLife);
}

void ProjectileCurved2D::Update() {
  from = Mathf::MoveTowards(from, to, speed * Time::delta());
  remainDist = Mathf::Distance(from, to);
  // A flight of no length would divide by zero; it skips the arc and goes straight to the report.
  if (totalDist > 0) {
    life = (totalDist - remainDist) / totalDist;
    // With a distance of 5 and `addY` of 0.2 the arc peaks at 5 * 0.2 * sin(pi / 2) = 1, half way
    // along.
    const float height = addY * totalDist * std::sin(life * Mathf::kPi);
    node()->SetPosition({from.x, from.y + height});
    // Looks at a point above the end that sinks during the flight. In that example it is 5 above
    // at the start, so the nose points up, and 2.5 - 1 = 1.5 above at half way.
    if (willLook && remainDist > 0) TransformEx::Look2D(node(), {to.x, to.y + remainDist - height});
    if (coll) coll->SetEnabled(life > collisioningLife);
  }
  // The exact comparison relies on `MoveTowards` landing on `to` itself rather than close to it.
  if (remainDist == 0) Report(onArrived);
}

void ProjectileCurved2D::OnDisable() {
  // Acts only when this component itself is switched off.
  if (coll && !enabled()) coll->SetEnabled(true);
}

void ProjectileFlat2D::Init(Vec2 to, Action on_arrived) {
  dest = Aim(node()->position(), to, humanizing);
  onArrived = std::move(on_arrived);
  if (!willLook) return;
  LookAt();
  BehaviourEx::InvokeEx(this, &ProjectileFlat2D::LookAt, 0.05f);
}

void ProjectileFlat2D::LookAt() { TransformEx::Look2D(node(), dest); }

void ProjectileFlat2D::Update() {
  // Compares squares, so the tolerance is 0.00001 units. The callback may call `Init`, and the
  // step below then already heads for the new point.
  if ((dest - node()->position()).SqrLength() < 1e-10f) Report(onArrived);
  node()->SetPosition(Mathf::MoveTowards(node()->position(), dest, speed * Time::delta()));
}
