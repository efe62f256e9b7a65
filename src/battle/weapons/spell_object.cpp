/*
 * Makes a hero's spell from his boons and flies its shots. One object is the weapon, which Apply
 * changes and whose Launch sends out others of the same class from the stage's pool, each with its
 * own copy of element and power. A shot flies to its target point, shrinks and, once hidden, can
 * be taken again.
 */
#include "battle/weapons/spell_object.h"

#include "battle/fighters/unit.h"
#include "battle/projectiles/movers.h"
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace {

constexpr int kShotsInARain = 8;
constexpr float kHandHeight = 0.05f;

}  // namespace

void SpellObject::Init() {
  HeroWeapon::Init();
  method = SpellMethod::Curved;
  el = SpellElement::None;
}

void SpellObject::Apply(const SpellBoonData& data) {
  if (data.t == SpellBoonType::Method) {
    // An unknown key keeps the current method. A later method replaces an earlier one, whereas
    // enhancements add up.
    method = EnumEx::Parse<SpellMethod>(data.k).value_or(method);
  } else if (data.t == SpellBoonType::Element) {
    el = EnumEx::Parse<SpellElement>(StringEx::ToTitleCase(data.k)).value_or(el);
  } else if (data.t == SpellBoonType::Enhance) {
    const std::optional<SpellEnhance> enhancement = EnumEx::Parse<SpellEnhance>(data.k);
    if (enhancement == SpellEnhance::Power) ++ehc_power;
    if (enhancement == SpellEnhance::Count) ++ehc_count;
    if (enhancement == SpellEnhance::Cool) ++ehc_cool;
    RefreshCooltime();
  }
}

// Two count boons on a falling spell make (2 + 1) * 8 = 24 shots.
int SpellObject::GetCount() const { return HeroWeapon::GetCount() * (method == SpellMethod::Fall ? kShotsInARain : 1); }

void SpellObject::RefreshColor() {
  // In the order of SpellElement, whose value is the index; a new element needs its colour here.
  static constexpr Color kByElement[] = {color_none, color_fire, color_ice, color_poison, color_elec, color_dark};
  const Color color = kByElement[static_cast<int>(el)];
  spr->SetColor((color * 0.7f).WithAlpha(1));
  for (ParticleSystem* trail : pss) trail->start_color = color;
}

void SpellObject::Launch(float x) {
  SpellObject* shot = FirstHidden(Stage::inst()->spells);
  if (!shot) return;
  shot->el = el;
  shot->RefreshColor();
  // Needed on each launch, not only for power (two boons give 0.75 * 3 = 2.25), because Hide has
  // shrunk a used shot to 0.
  shot->node()->SetLocalScale(0.75f * static_cast<float>(ehc_power + 1));
  shot->TakeOff(*this,
                method == SpellMethod::Fall ? Vec2{x + Ahead(RandomEx::Random(0.0f, 1.0f)), 1} : Vec2{x, kHandHeight});
  switch (method) {
    case SpellMethod::Curved: shot->Fly(method, {x + Ahead(RandomEx::Random(1.3f, 1.6f)), kHandHeight}); break;
    case SpellMethod::Flat: shot->Fly(method, {x + Ahead(2.3f), RandomEx::Random(0.0f, 0.25f)}); break;
    case SpellMethod::Fall: shot->Fly(method, {x + Ahead(RandomEx::Random(0.0f, 2.8f)), kHandHeight}); break;
  }
}

void SpellObject::Fly(SpellMethod way, Vec2 to) {
  const bool is_arc = way == SpellMethod::Curved;
  // Falling and flat shots share one mover. The other is switched off, or a reused shot could be
  // moved by both.
  method_curved->SetEnabled(is_arc);
  method_flat->SetEnabled(!is_arc);
  if (is_arc) {
    method_curved->Init(to, [this] { Hide(); });
  } else {
    method_flat->Init(to, [this] { Hide(); });
  }
}

void SpellObject::AffectToUnit(Unit* unit) {
  AttackData attack = PoweredAttack();
  // A spell hurts without this attack, and the effect below is given the same reduced figures.
  attack.atk = 0;
  unit->GetAttackDamage(attack);
  if (!unit->IsLiving() || el == SpellElement::None) return;
  if (el == SpellElement::Elec) {
    unit->Stun();
  } else {
    unit->AddEffect(el, attack);
  }
}

void SpellObject::Hide() {
  Stage::inst()->EmitHit(el, node()->position(), 20);
  // The node stays active while it shrinks, so the pool cannot hand it out before it is gone.
  Tweens::Scale(node(), 0.0f, 0.2f).OnComplete([this] { node()->SetActive(false); });
}
