/*
 * Brings a spirit into the fight, lets it run, clash and shoot, and fades it out. Its stats are
 * derived from its hero's stats and its species' points, so Init needs both pointers before it can
 * place the spirit, fill its health or set it running. From then on contacts drive the clashes,
 * while a separate routine fires bullets at intervals. A clash interrupts the run, and the
 * knock-back routine starts it again.
 */
#include "battle/fighters/spirit.h"

#include "battle/animation/simple_animation.h"
#include "battle/camera/camera_work.h"
#include "battle/effects/idle_motion.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero_parent.h"
#include "battle/fighters/skill_object.h"
#include "battle/stage/stage.h"
#include "foundation/number_ex.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/transform_ex.h"
#include "foundation/wait_ex.h"
#include "game/tables/game_data.h"

namespace {

/// What one stat point of the species is worth.
constexpr float kPerPoint = 0.078f;
constexpr int kBehindHero = -1, kBeforeHero = 11;

float HeightOf(const Race& race) { return race.fly ? 0.07f : 0; }

}  // namespace

void Spirit::Init(std::shared_ptr<SpiritData> data, HeroParent* hero, bool isEnemy) {
  this->data = std::move(data);
  this->hero = hero;
  meta = &GameData::meta().race.at(this->data->id);
  Unit::Init(UnitType::Spirit, isEnemy);
  // Nobody has the tag "Hero": the player's side settles every clash, so that none counts twice.
  TagOpponent = isEnemy ? "Hero" : EnemyTag;
  KNOCKBACK_DIR = isEnemy ? 0.25f : -0.25f;
  TransformEx::FlipX(node(), isEnemy);
  const float lead = NumberEx::NegateIf(RandomEx::Random(0.0f, 0.45f), isEnemy);
  node()->SetPosition(hero->position() + Vec2{lead, HeightOf(*meta)});

  // Stats come first: AddHP caps health at stat.hp, and StartToRun below takes its velocity from
  // stat.spd.
  RefreshStat();
  AddHP(stat.hp, false);

  // Off while it changes frames, so that its animation starts afresh.
  anim->SetEnabled(false);
  // A faster species gets a smaller value here: a spd of 6 gives 0.5, a spd of 3 gives 1.
  anim->SetSprites(meta->GetSprites(), 3 / static_cast<float>(meta->spd));
  anim->SetEnabled(true);
  spr->SetSprite(anim->sprites.front());
  spr->sorting_order = RandomEx::Random(true) ? kBehindHero : kBeforeHero;
  floating->SetEnabled(meta->fly);

  StartToRun();
  if (!meta->bullet.empty()) go_bullet = ResourcesStore::LoadTemplate("Skill-assets/" + meta->bullet);
  // The test on aspd also protects Co_Attack, which divides by it.
  if (go_bullet && stat.aspd > 0) StartRoutine(Co_Attack());
}

int Spirit::GetLevel() const { return hero->data->spr_lvs.at(meta->id); }

// Replaces the whole of `stat`, so repeated calls do not compound. Offence and toughness scale
// with the hero: an attack of 100 and 5 points give 100 * 5 * 0.078 = 39. Defences keep the hero's
// value and add a little: 10 and 5 points give 10.39. An aspd of 5 points means 0.5 shots a
// second.
void Spirit::RefreshStat() {
  const StatData& h = hero->stat;
  const Race& m = *meta;
  const auto times = [](const BigNumber& value, int points) { return value * static_cast<float>(points) * kPerPoint; };
  const auto plus = [](const BigNumber& value, int points) { return value + static_cast<float>(points) * kPerPoint; };
  stat = {.hp = h.hp * m.HpRateForSpirit(GetLevel()),
          .tuf = times(h.tuf, m.tuf),
          .spd = m.SpeedForSpirit(),
          .aspd = static_cast<float>(m.aspd) * 0.1f,
          .of = {times(h.of.atk, m.atk), times(h.of.mag, m.mag), times(h.of.acc, m.acc), times(h.of.cri, m.cri)},
          .df = {plus(h.df.def, m.def), plus(h.df.res, m.res), plus(h.df.eva, m.eva), plus(h.df.crr, m.crr)}};
}

void Spirit::OnTriggerEnter(Collider& other) {
  Unit* foe = FighterOf(other, TagOpponent);
  if (!foe) return;
  foe->GetAttack(stat.of);
  // The foe strikes back in the same contact, even if the blow above has just killed it.
  GetAttack(foe->stat.of);
  KnockBack(foe->ToughnessOver(*this));
  ShowClash(*foe, 9);
}

void Spirit::KnockBack(float ratio) {
  // An earlier knock-back still waiting would otherwise set the spirit running in the middle of
  // this one.
  co_impulse.Stop();
  co_impulse = StartRoutine(Co_Impulse(ratio));
  CameraWork::inst()->PanShake(0.15f, 0.3f);
}

Routine Spirit::Co_Impulse(float ratio) {
  // The wait outlasts the hop. A ratio of 1.5 hops for 0.3 s and waits 0.6 s; a ratio of 1 or less
  // hops for 0.2 s and waits 0.3 s.
  co_await WaitEx::GetWait(HopBack(ratio, HeightOf(*meta)) + 0.3f);
  StartToRun();
}

Routine Spirit::Co_Attack() {
  co_await WaitEx::GetWait(1);
  while (true) {
    // Read anew each round, so a changed rate counts from the next shot. A round without a target
    // is lost, and the full interval passes before the next try.
    co_await WaitEx::GetWait(1 / stat.aspd);
    const Enemy* target = Stage::inst()->GetNearestEnemy(position());
    if (!target) continue;
    const Vec2 muzzle = position() + Vec2{0.15f, 0.4f * spr->bounds().height};
    const AttackData attack = meta->GetBulletStat(stat.of);
    SkillObject::Shoot(*go_bullet, attack, muzzle, target->position().x, EnemyTag).spr_core->material = mat_spirit;
  }
}

void Spirit::Die() {
  Unit::Die();
  Stage::inst()->RemoveSpirit(data, isEnemy);
}

void Spirit::Dissolve() {
  didDied = true;
  // The end of a running flash would reset the tint and wipe out the white that Co_Vanish sets.
  co_colorEffect.Stop();
  StartRoutine(Co_Vanish());
}

Routine Spirit::Co_Vanish() {
  spr->material.add = Colors::kWhite;
  co_await WaitEx::GetWait(0.2f);
  // Steps of 0.02 every 0.02 s make the fade last about a second.
  co_await Co_Dissolve(spr, 0.02f);
  node()->Destroy();
}

std::string Race::ToDescStringAsSpirit(const Spirit* spirit) const {
  const StatData& s = spirit->stat;
  const auto line = [](const char* key, const BigNumber& value) {
    return Format("{0}  {1}\n", StringEx::L(key), value.ToString());
  };
  return line("hp", s.hp) + line("tuf", s.tuf) + Format("{0}  {1}\n", StringEx::L("spd"), s.spd) +
         line("atk", s.of.atk) + line("mag", s.of.mag) + line("acc", s.of.acc) + line("cri", s.of.cri) +
         line("def", s.df.def) + line("res", s.df.res) + line("eva", s.df.eva) + line("crr", s.df.crr);
}
