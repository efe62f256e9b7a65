/*
 * Implements what fighters share: taking hits, health, running, stuns, effects and tints. A hit
 * passes from GetAttack through the dodge roll to GetAttackDamage, then to AddHP, which calls Die
 * at zero health. Timed states run as routines whose handles are kept, so that a new one can stop
 * the last. The list of effects decides the resting tint, to which flashes return.
 */
#include "battle/fighters/unit.h"

#include "battle/fighters/status_effect.h"
#include "battle/indicators/floating_text.h"
#include "battle/stage/stage.h"
#include "foundation/color_ex.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/wait_ex.h"
#include "game/device/sfx.h"
#include "platform/tween.h"

namespace {

constexpr float kNumberSpeed = 0.35f;

Color TintOf(SpellElement element) {
  switch (element) {
    case SpellElement::Fire: return {0.6f, 0.2f, 0, 1};
    case SpellElement::Ice: return {0, 0, 0.7f, 1};
    case SpellElement::Poison: return {0, 0.7f, 0, 1};
    case SpellElement::Dark: return {0.4f, 0, 0.4f, 1};
    default: return Colors::kClear;
  }
}

// A burn tick deals a fifth of the hit and a poison tick a tenth. Other elements get no value and
// so do not tick.
std::optional<AttackData> LingeringDamage(SpellElement element, const AttackData& hit) {
  if (element == SpellElement::Fire) return hit * 0.2f;
  if (element == SpellElement::Poison) return hit * 0.1f;
  return std::nullopt;
}

void Discard(StatusEffect& effect) {
  effect.node()->SetActive(false);
  effect.node()->Destroy();
}

}  // namespace

// Leaves `hp_cur` and `stat` alone; setting them is up to the subclass.
void Unit::Init(UnitType type, bool isEnemy) {
  this->type = type;
  this->isEnemy = isEnemy;
  node()->tag = isEnemy ? EnemyTag : PlayerTag;
  didDied = isStun = false;

  Tweens::Kill(node());
  for (RoutineHandle* routine : {&co_impulse, &co_stun, &co_colorEffect}) routine->Stop();
  // The list is emptied before the effects are discarded, so the refresh below finds none and
  // clears the tint.
  for (StatusEffect* effect : std::exchange(fxs, {})) Discard(*effect);
  RefreshAddColorByFX();
}

bool Unit::CheckDodge(const AttackData& atk) {
  // An accuracy or evasion of 0 rules out a dodge. With eva 9 and acc 59 the rolled value is 9 *
  // 20 / 60 = 3.
  if (atk.acc == 0 || stat.df.eva == 0 || !(stat.df.eva * 20.0f / (atk.acc + 1)).Chance()) return false;
  const Vec2 at{position().x + RandomEx::Random(-0.1f, 0.2f), RandomEx::Random(0.05f, 0.1f)};
  FloatingText::Show(StringEx::L("Blocked!"), at, ColorEx::lightGray, 21, -0.15f);
  return true;
}

void Unit::GetAttack(const AttackData& atk) {
  if (!CheckDodge(atk)) GetAttackDamage(atk);
}

void Unit::GetAttackDamage(const AttackData& atk) {
  const auto [damage, is_critical] = atk.GetResisted(stat.df);
  AddHP(-damage, is_critical);
}

void Unit::AddHP(BigNumber val, bool isCri) {
  // Keeps Die from running twice when several blows land after death.
  if (didDied) return;
  const Vec2 at = node()->tag == EnemyTag ? Vec2{position().x + 0.23f, RandomEx::Random(0.2f, 0.3f)}
                                          : Vec2{position().x - 0.23f, RandomEx::Random(0.03f, 0.1f)};
  // A value of 0 counts as healing and shows a green 0. The number shown is the full value, even
  // where the cap below trims it.
  if (val < 0) {
    ColorEffect(Colors::kWhite);
    FloatingText::Show((-val).ToString(), at, isCri ? Colors::kRed : ColorEx::orange, isCri ? 43 : 32, kNumberSpeed);
  } else {
    ColorEffect(Colors::kGreen);
    FloatingText::Show(val.ToString(), at, Colors::kGreen, 28, kNumberSpeed);
  }

  hp_cur += val;
  if (hp_cur > stat.hp) {
    hp_cur = stat.hp;
  } else if (hp_cur <= 0) {
    hp_cur = 0;
    Die();
  }
}

void Unit::Die() {
  didDied = true;
  SFX::Play("block");
}

// Also hides the stun marker, so whatever sets the fighter running ends the look of a stun.
void Unit::StartToRun() {
  go_stun->SetActive(false);
  rigid->velocity = {isEnemy ? -stat.spd : stat.spd, 0};
}

void Unit::Stun() {
  if (didDied) return;
  // A new stun starts the half second over: one at 0.3 s into the last ends at 0.8 s.
  co_stun.Stop();
  co_stun = StartRoutine(Co_Stun());
}

Routine Unit::Co_Stun() {
  go_stun->SetActive(true);
  StopToRun();
  co_await WaitEx::GetWait(0.5f);
  StartToRun();
}

void Unit::AddEffect(SpellElement el, const AttackData& adata) {
  if (didDied) return;
  for (StatusEffect* effect : fxs) {
    if (effect->element != el) continue;
    // Renews the time alone; the damage stays that of the hit that started the effect.
    effect->timer = StatusEffect::DurationMax;
    return;
  }
  const Template* source = ResourcesStore::LoadTemplate("StatusEffects/" + EnumEx::Name(el));
  if (!source) return;
  fxs.push_back(source->Instantiate(node()).Get<StatusEffect>());
  // Init fills in the debuff, so it must come before RefreshStat.
  fxs.back()->Init(this, el, LingeringDamage(el, adata));
  RefreshStat();
  RefreshAddColorByFX();
}

void Unit::RemoveEffect(StatusEffect* fx) {
  // Off the list first, so that the two refreshes no longer count it.
  std::erase(fxs, fx);
  Discard(*fx);
  RefreshStat();
  RefreshAddColorByFX();
}

void Unit::ColorEffect(Color col) {
  co_colorEffect.Stop();
  co_colorEffect = StartRoutine(Co_ColorEffect(col));
}

Routine Unit::Co_ColorEffect(Color color) {
  SetAddColor(color);
  co_await WaitEx::GetWait(0.06f);
  // Returns to the tint of the effects held at that moment, which may have changed during the
  // flash.
  RefreshAddColorByFX();
}

Color Unit::GetDefaultColor() const {
  Color tint = Colors::kBlack;
  // Tints add up: fire and ice together give 0.6, 0.2, 0.7.
  for (const StatusEffect* effect : fxs) tint = tint + TintOf(effect->element);
  return tint;
}

void Unit::SetAddColor(Color color) {
  for (SpriteRenderer* sprite : sprites) sprite->material.add = color;
}

Unit* Unit::FighterOf(const Collider& collider, const std::string& tag) {
  return collider.node()->tag == tag ? collider.node()->Get<Unit>() : nullptr;
}

void Unit::ShowClash(const Unit& touched, int sparks) {
  SFX::Play("attack");
  Stage::inst()->EmitHit(SpellElement::None, touched.position() + Vec2{0, 0.07f}, sparks);
}

// The force stays between 1 and 2. With a KNOCKBACK_DIR of -0.25, a ratio of 1.5 hops 0.375 to the
// left in 0.3 s and returns 0.3; a ratio of 3 hops 0.5 in 0.4 s. At 1 or below it still hops, but
// returns 0.
float Unit::HopBack(float ratio, float y) {
  const float force = std::clamp(ratio, 1.0f, 2.0f);
  StopToRun();
  Tweens::Kill(node());
  Tweens::Jump(node(), {position().x + KNOCKBACK_DIR * force, y}, 0.03f, 1, 0.2f * force).SetEase(Ease::OutSine);
  return ratio <= 1 ? 0 : 0.2f * force;
}

Routine Unit::Co_Dissolve(Ref<SpriteRenderer> picture, float step) {
  // Assigning the new material would lose the hue shift, so it is carried across.
  const float hue_shift = picture->material.hue_shift;
  picture->material = mat_dissolve;
  picture->material.hue_shift = hue_shift;
  // `step` must be above 0 or the loop does not end. The amount stops short of 1, so the caller
  // has to remove or hide the picture afterwards.
  for (float amount = 0; amount < 1; amount += step) {
    picture->material.dissolve_amount = amount;
    co_await WaitEx::GetWait(0.02f);
  }
}
