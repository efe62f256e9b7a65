/*
 * Runs a thrown weapon in two roles of one class: the wielder's instance holds the levels raised
 * by choices and launches, while pooled copies from the stage fly, strike and hide themselves. A
 * launch takes a hidden copy, hands over the picture and the penetration count, and sends it along
 * a curve. The flight ends by landing, or by a last hit that swaps the curve for a backward jump.
 * Both ends go through Hide, which frees the copy for a later launch.
 */
#include "battle/weapons/thrown_weapon.h"

#include "battle/effects/idle_motion.h"
#include "battle/fighters/hero_parent.h"
#include "battle/projectiles/movers.h"
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "platform/tween.h"

ChoiceData ThrownWeapon::ToChoiceData() {
  return {.type = ChoiceType::Throw,
          .key = static_cast<int>(RandomEx::SampleEnum<ThrownEnhance>()),
          .r = static_cast<float>(60 * RandomEx::Random(1, 21))};
}

std::string ThrownWeapon::ToStringNameFromChoice(const ChoiceData& data) {
  return StringEx::L("Throwing Weapon") + " " + StringEx::L(EnumEx::Name(static_cast<ThrownEnhance>(data.key)));
}

void ThrownWeapon::Init() {
  HeroWeapon::Init();
  ehc_penetration = 0;
  spr->SetSprite(hero->WornSprite(EquipType::Throw));
}

void ThrownWeapon::Apply(const ChoiceData& data) {
  switch (static_cast<ThrownEnhance>(data.key)) {
    case ThrownEnhance::Power: ++ehc_power; break;
    case ThrownEnhance::Count: ++ehc_count; break;
    case ThrownEnhance::Cool: ++ehc_cool; break;
    case ThrownEnhance::Penetration: ++ehc_penetration; break;
  }
  RefreshCooltime();
}

void ThrownWeapon::Launch(float x) {
  ThrownWeapon* copy = FirstHidden(Stage::inst()->throwing);
  // With the whole pool in the air the throw is dropped without a word.
  if (!copy) return;
  copy->ehc_penetration = ehc_penetration;
  copy->spr->SetSprite(spr->sprite());
  copy->rotate->_rotate = 30;
  copy->trail->Clear();
  copy->node()->SetLocalScale(1);
  copy->TakeOff(*this, {x, 0.05f});
  // Reflect switches the curve off, so a copy that bounced on its last flight needs it on again.
  copy->method_curved->SetEnabled(true);
  copy->method_curved->Init({x + Ahead(RandomEx::Random(1.85f, 2.1f)), 0}, [copy] { copy->Hide(); });
}

void ThrownWeapon::OnTriggerEnter(Collider& other) {
  // A copy that starts with 2 strikes three foes: the count goes to 1, 0 and then -1, and the
  // third hit reflects it. Below 0 the first test fails, so the rebounding copy strikes nobody. A
  // touch for which Strike returns false costs nothing.
  if (ehc_penetration >= 0 && Strike(other, SpellElement::None) && --ehc_penetration < 0) Reflect();
}

void ThrownWeapon::AffectToUnit(Unit* unit) {
  AttackData attack = PoweredAttack() * 0.25f;
  attack.mag = 0;
  unit->GetAttackDamage(attack);
}

void ThrownWeapon::Reflect() {
  // The last hit bursts where the weapon is; it then bounces back, and bursts again where it lands.
  Stage::inst()->EmitHit(SpellElement::None, node()->position(), 10);
  // The jump below moves the same node, so the curve has to let go of it first.
  method_curved->SetEnabled(false);
  rotate->_rotate *= -0.5f;
  const float distance = RandomEx::Random(0.7f, 1.1f), height = RandomEx::Random(0.15f, 0.4f);
  Tweens::Jump(node(), {node()->position().x - Ahead(distance), 0}, height, 1, 0.75f * (distance + height))
      .SetEase(Ease::Linear)
      .OnComplete([this] { Hide(); });
}

void ThrownWeapon::Hide() {
  Stage::inst()->EmitHit(SpellElement::None, node()->position(), 10);
  node()->SetActive(false);
}

std::string ThrownWeapon::ToStringDesc() const {
  std::string lines = HeroWeapon::ToStringDesc();
  Describe(lines, "Penetration", ehc_penetration);
  return lines;
}
