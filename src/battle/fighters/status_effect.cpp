/*
 * Runs one lingering effect on a fighter: it counts down, deals its periodic damage and then asks
 * the fighter to remove it. The fighter renews it from outside by resetting `timer`.
 */
#include "battle/fighters/status_effect.h"

#include "battle/fighters/unit.h"
#include "platform/frame_time.h"

void StatusEffect::Init(Unit* unit, SpellElement el, std::optional<AttackData> adata) {
  this->unit = unit;
  this->adata = adata;
  element = el;
  debuff = ElementalToDebuff(el);
  tickTimer = 0;
  timer = DurationMax;
}

BuffData StatusEffect::ElementalToDebuff(SpellElement e) {
  switch (e) {
    case SpellElement::Ice: return {.spd = -0.9f, .acc = -0.3f, .eva = -0.3f};
    case SpellElement::Poison: return {.rgn = -0.9f, .tuf = -0.3f, .def = -0.2f};
    case SpellElement::Dark: return {.cri = -0.3f, .res = -0.3f, .crr = -0.2f};
    default: return {};
  }
}

void StatusEffect::Update() {
  if (!unit) return;
  if (adata && (tickTimer += Time::delta()) > 0.5f) {
    tickTimer = 0;
    // Goes straight to the damage, so a tick cannot be dodged.
    unit->GetAttackDamage(*adata);
  }
  timer -= Time::delta();
  // Must stay last, since RemoveEffect destroys this effect's node.
  if (timer < 0) unit->RemoveEffect(this);
}
