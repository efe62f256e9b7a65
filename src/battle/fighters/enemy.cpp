/*
 * Dresses a pooled unit as a monster, the boss or an obstacle and runs its side of the fight. Init
 * clears what an earlier use left, looks up the kind's race, shows one of the two pictures, and
 * then computes the stats, fills the health and starts the attack and regeneration routines. Stats
 * are the race's points times the stage's level factor, and RefreshStat builds them anew with the
 * current debuffs.
 */
#include "battle/fighters/enemy.h"

#include "battle/animation/simple_animation.h"
#include "battle/effects/idle_motion.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/skill_object.h"
#include "battle/fighters/status_effect.h"
#include "battle/indicators/hp_bars.h"
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/wait_ex.h"
#include "game/tables/race.h"
#include "meta/main_screen/main_scene_panel.h"
#include "platform/tween.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

namespace {

// Monsters and the boss come from the running stage's data, which must therefore be loaded before
// Init; other kinds share one fixed table.
const Race& RaceOf(UnitType type) {
  const StageDatas& level = Stage::inst()->data;
  switch (type) {
    case UnitType::Zako0: return *level.z0;
    case UnitType::Zako1: return *level.z1;
    case UnitType::Boss: return *level.b;
    default: return Race::abiotics.at(type);
  }
}

std::string DrawObstacle(UnitType type) {
  switch (type) {
    case UnitType::Gold: return "obs_gold";
    case UnitType::Soul: return "obs_soul";
    case UnitType::Trap: return Format("trap{0}", RandomEx::Random(0, 5));
    case UnitType::Meteo: return Format("meteo{0}", RandomEx::Random(0, 3));
    default: return Format("obs{0}", RandomEx::Random(0, 5));
  }
}

// Works on finished base stats: 100 health becomes 2150, while speed falls to three quarters. The
// attack rate stays as it was.
void RaiseToBoss(StatData& stat) {
  stat.hp *= 21.5f;
  stat.rgn *= 2.0f;
  stat.spd *= 0.75f;
  stat.of.acc *= 1.63f;
  for (BigNumber* value : {&stat.tuf, &stat.df.crr}) *value *= 1.61f;
  for (BigNumber* value : {&stat.of.atk, &stat.of.mag, &stat.of.cri, &stat.df.def, &stat.df.res, &stat.df.eva}) {
    *value *= 1.55f;
  }
}

}  // namespace

void Enemy::Init(UnitType type) {
  Unit::Init(type, true);
  // Ends routines left from an earlier use of this pooled object. Those of the new life must start
  // below this line, or they would be stopped too.
  StopAllRoutines();
  didCharged = false;
  // Takes back the boss's hue and the white flash of a death, both of which are written into the
  // material.
  spr_enemy->material = spr_prop->material = mat_default;
  spr_enemy->node()->SetLocalPosition({});
  node()->SetLocalScale(1);
  node()->SetLocalRotation(0);

  meta = &RaceOf(type);
  node()->name = Format("{0}_{1}", EnumEx::Name(type), meta->nick);
  // Must precede the dressing, because Y() reads this switch to choose the resting height.
  floating->SetEnabled(meta->fly);
  go_bullet = meta->bullet.empty() ? nullptr : ResourcesStore::LoadTemplate("Skill-assets/" + meta->bullet);
  // Hidden while it changes frames, so that its animation starts afresh.
  spr_enemy->node()->SetActive(false);
  IsMonster() ? DressAsMonster() : DressAsObstacle();
  spr_enemy->node()->SetActive(IsMonster());
  spr_prop->node()->SetActive(!IsMonster());
  hpBar->SetActive(type != UnitType::Meteo);
  node()->SetActive(true);

  CalcBaseStat();
  hp_cur = stat.hp;
  hpBar->FillAmount(hp_cur, stat.hp);
  // A rate of zero would make Co_Attack divide by zero for its wait.
  if (stat.aspd > 0 && go_bullet) StartRoutine(Co_Attack());
  if (stat.rgn > 0) StartRoutine(Co_Regen());
  StartToRun();
}

void Enemy::DressAsObstacle() { spr_prop->SetSprite(ResourcesStore::LoadSprite("BG-assets/" + DrawObstacle(type))); }

void Enemy::DressAsMonster() {
  node()->SetPosition({position().x, Y()});
  anim_enemy->SetSprites(meta->GetSprites(), 2 / static_cast<float>(meta->spd));
  const Sprite* first_frame = anim_enemy->sprites.front();
  spr_enemy->SetSprite(first_frame);
  if (type == UnitType::Boss) EnterAsBoss(first_frame ? first_frame->size.y : 1);
}

void Enemy::EnterAsBoss(float height) {
  // Enlarges only small pictures: a height of 0.4 gives a scale of 1.5, while 0.8 or more stays at
  // 1.
  if (height < 0.8f) node()->SetLocalScale(0.2f / height + 1);
  spr_enemy->material.hue_shift = HueShiftForBoss;
  Stage::inst()->boss = this;
  ToastGroup::Show(StringEx::L("BossComing!"));
  const MainScenePanel& screen = *UM::Scene<MainScenePanel>();
  screen.go_progress->SetActive(true);
  screen.btn_exit->node()->SetActive(true);
}

float Enemy::Y() const { return floating->enabled() ? 0.07f : -0.01f; }

// Health, regeneration, toughness, attack and defence grow with the level factor; the two speeds
// do not. With a factor of 3, 10 points of health give 300, but 12 points of spd give 1.2 at any
// level.
void Enemy::CalcBaseStat() {
  const auto scaled = [factor = Stage::inst()->lvFactor](int points) { return factor * static_cast<float>(points); };
  const Race& m = *meta;
  stat = {.hp = scaled(m.hp) * 10,
          .rgn = scaled(m.rgn),
          .tuf = scaled(m.tuf),
          .spd = static_cast<float>(m.spd) * 0.1f,
          .aspd = static_cast<float>(m.aspd) * 0.1f,
          .of = {scaled(m.atk) * 2, scaled(m.mag) * 2, scaled(m.acc), scaled(m.cri)},
          .df = {scaled(m.def), scaled(m.res), scaled(m.eva), scaled(m.crr)}};
  if (type == UnitType::Boss) RaiseToBoss(stat);
  if (type == UnitType::Meteo) {
    stat.hp.n = 999;
    stat.hp.u = 999;
  }
}

// Starts from the base stats again, so debuffs do not pile up over repeated calls and an ended one
// leaves no trace. Obstacles keep the stats from Init.
void Enemy::RefreshStat() {
  if (!IsMonster()) return;
  CalcBaseStat();
  BuffData debuffs;
  for (const StatusEffect* effect : fxs) debuffs += effect->debuff;
  stat.AddBuff(debuffs);
}

void Enemy::AddHP(BigNumber val, bool isCri) {
  if (didDied) return;
  Unit::AddHP(val, isCri);
  hpBar->FillAmount(hp_cur, stat.hp);
  if (type != UnitType::Meteo) return;
  // Harm comes in as a negative value, so a hit of -50 raises the recorded damage by 50.
  Stage::inst()->rcd_damage -= val;
  UM::Scene<MainScenePanel>()->txt_damage->SetText(Stage::inst()->rcd_damage.ToString());
}

void Enemy::KnockBack(float v) {
  if (type == UnitType::Trap || type == UnitType::Meteo) return;
  // Without this, an earlier knock's routine would wake in the middle of the new hop and set the
  // enemy running.
  co_impulse.Stop();
  co_impulse = StartRoutine(Co_Impulse());
}

Routine Enemy::Co_Impulse() {
  constexpr float kSeconds = 0.25f;
  StopToRun();
  Tweens::Kill(node());
  Tweens::Jump(node(), {position().x + 0.2f, Y()}, 0.06f, 1, kSeconds).SetEase(Ease::OutSine);
  co_await WaitEx::GetWait(kSeconds);
  StartToRun();
}

void Enemy::OnTriggerEnter(Collider& other) {
  if (!didDied) didCharged = other.node()->tag == PlayerTag;
}

Routine Enemy::Co_Attack() {
  while (true) {
    // A rate of 2 means a shot every 0.5 seconds, the first after a full wait. The rate is read
    // again on each round, so a debuff changes the next wait, not the current one.
    co_await WaitEx::GetWait(1 / stat.aspd);
    while (co_stun) co_await WaitEx::GetWait(Stage::kTick);
    const float hero_x = Stage::inst()->hero->position().x;
    const Vec2 muzzle = position() + Vec2{-0.1f, 0.4f * spr_enemy->bounds().height};
    // Aims between the hero and the midpoint of the gap: with the hero at 2 and the enemy at 6,
    // the shot lands from 2 to 4.
    const float target_x = hero_x + RandomEx::Random(0.0f, (position().x - hero_x) * 0.5f);
    SkillObject::Shoot(*go_bullet, meta->GetBulletStat(stat.of), muzzle, target_x, PlayerTag);
  }
}

Routine Enemy::Co_Regen() {
  while (true) {
    co_await WaitEx::GetWait(1);
    if (hp_cur < stat.hp) AddHP(stat.rgn, false);
  }
}
