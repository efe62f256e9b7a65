/*
 * Launches a bullet or an instant strike and settles what it touches. Shoot copies a template and
 * hands over to Init, which stores the flight data and starts the movement through the subclass's
 * OnInit. Contacts come back through OnCollision, which either passes the damage to the fighter or
 * sends the bullet off on a new course through Reflect.
 */
#include "battle/fighters/skill_object.h"

#include "battle/fighters/unit.h"
#include "battle/projectiles/movers.h"
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/transform_ex.h"
#include "game/device/sfx.h"

SkillObject& SkillObject::Shoot(const Template& bullet, const AttackData& data, Vec2 from, float target_x,
                                const std::string& targetTag) {
  const Node& copy = bullet.Instantiate(Stage::inst()->tr_bullets, from);
  const float target_y = copy.Get<ProjectileFlat2D>() ? RandomEx::Random(0.0f, 0.2f) : 0;
  SkillObject& skill = *copy.Get<SkillObject>();
  skill.Init(data, from, {target_x, target_y}, targetTag, nullptr);
  return skill;
}

void SkillObject::Init(const AttackData& data, Vec2 from, Vec2 to, const std::string& targetTag, Unit* target) {
  this->data = data;
  this->from = from;
  this->to = to;
  this->targetTag = targetTag;
  didFinishAttack = false;
  if (willFlip) TransformEx::FlipX(node(), from.x > to.x);
  OnInit();
  SFX::Play(sfxClip);
  // `target` matters from here on; a flying skill finds its victims by contact instead.
  if (!isInstant) return;
  node()->SetPosition(to);
  AffectToUnit(target);
}

void SkillObject::AffectToUnit(Unit* unit) {
  if (unit && data.Total() > 0) unit->GetAttack(data);
}

bool SkillObject::OnCollision(Collider& other) {
  Unit* unit = Unit::FighterOf(other, targetTag);
  if (!unit) return false;
  Stage::inst()->EmitHit(SpellElement::None, other.ClosestPoint(node()->position()), 7);
  // The sparks above have already flown, so a dodged contact shows them too. After Reflect the
  // bullet is in flight again, hence false.
  if (unit->CheckDodge(data)) {
    Reflect();
    return false;
  }
  AffectToUnit(unit);
  return true;
}

void SkillObject::Reflect() {
  SFX::Play("ting");
  to = {node()->position().x + RandomEx::Random(-2.0f, 1.0f), RandomEx::Random(1.0f, 2.0f)};
  OnInit();
  node()->SetLocalScale(0.8f);
}
