/*
 * Ties each kind of skill to its way of moving and ending: shots hide when their mover arrives,
 * and a straight one also when it hits. `OnInit` starts the flight or the timer, and the trigger
 * handlers decide whether a contact uses the skill up.
 */
#include "battle/projectiles/skill_kinds.h"

#include "battle/projectiles/movers.h"

void Skill_CurvedRange::Awake() { move = node()->Get<ProjectileCurved2D>(); }

void Skill_CurvedRange::OnInit() {
  move->Init(to, [this] { Hide(); });
}

void Skill_FlatRange::OnInit() {
  constexpr float kRange = 20;
  const Vec2 start = node()->position();
  // Only the direction to the target counts: from (0, 0) towards (3, 4) the shot heads for (12,
  // 16).
  node()->Get<ProjectileFlat2D>()->Init(start + (to - start).Normalized() * kRange, [this] { Hide(); });
}

void Skill_FlatRange::OnTriggerEnter(Collider& other) {
  // It is only destroyed at the end of the frame, and may meet a second fighter before that.
  if (didFinishAttack || !OnCollision(other)) return;
  didFinishAttack = true;
  Hide();
}

void Skill_MeleeAttack::OnInit() {
  if (autoHide > 0) Invoke(autoHide, [this] { Hide(); });
  if (willLookAt) node()->SetUp(to - from);
}

void Skill_MeleeAttack::OnTriggerEnter(Collider& other) {
  if (didFinishAttack || other.node()->tag != targetTag) return;
  OnCollision(other);
  // A splash leaves before the swing is marked as spent, so it can go on to hit others.
  if (isSplash) return;
  didFinishAttack = true;
  col->SetEnabled(false);
}
