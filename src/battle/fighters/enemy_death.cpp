/*
 * Ends an enemy's life: Die pays the rewards, counts a monster's kill, and hands over to a routine
 * that flings, dissolves and hides the body. Rewards go to the stage at once, before the
 * animation. The node is only hidden at the end, so whatever the animation changed must suit its
 * next use.
 */
#include "battle/fighters/enemy.h"
#include "battle/fighters/item_object.h"
#include "battle/indicators/hp_bars.h"
#include "battle/stage/stage.h"
#include "foundation/number_ex.h"
#include "foundation/random_ex.h"
#include "foundation/wait_ex.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/collections/collection_rules.h"
#include "meta/main_screen/main_scene_panel.h"
#include "platform/tween.h"
#include "ui/windows/um.h"

namespace {

constexpr float kCardChance = 1.9f;
constexpr float kProgressPerChest = 0.01f;

// With e.soul at 0.5, 100 soul becomes 150. Without an active god, or with one that the table
// lacks, the amount comes back unchanged.
BigNumber WithGodsBonus(const BigNumber& soul) {
  const auto& active = User::data()->hero.god;
  const GodMeta* god = active ? GameData::meta().god.Find(active->id) : nullptr;
  if (!god || god->e.soul <= 0) return soul;
  const BigNumber bonus = soul * god->e.soul;
  // From a thousand million on there is no fraction left to drop.
  return soul + (bonus.u < 3 ? BigNumber(NumberEx::ToInt(static_cast<float>(bonus))) : bonus);
}

void DropCard(Vec2 at) {
  if (ItemObject* card = Stage::inst()->SpawnItem(at.x, ItemType::Choice)) {
    Tweens::Jump(card->node(), at + Vec2{0.5f, 0}, 0.09f, 1, 0.3f);
  }
}

}  // namespace

void Enemy::Die() {
  // The first test keeps a second fatal blow from paying and counting the kill twice.
  if (didDied || type == UnitType::Meteo) return;
  Unit::Die();
  node()->tag = UnTagged;
  go_stun->SetActive(false);
  hpBar->SetActive(false);
  PayRewards();
  if (IsMonster()) ReportKill();
  // Has to come before Co_Die starts, since it would stop that routine as well.
  StopAllRoutines();
  StartRoutine(Co_Die());
}

void Enemy::PayRewards() {
  Stage& stage = *Stage::inst();
  // Five percent more for each stage level: at level 10, a roll of 10 becomes 15.
  const BigNumber soul = BigNumber(RandomEx::Random(7, 15)).IncreasePercent(5 * static_cast<float>(stage.level));
  switch (type) {
    case UnitType::Trap: break;
    case UnitType::Boss: stage.EarnGold(2); break;
    case UnitType::Gold:
      stage.EarnGold(1);
      if (stage.mode == StageMode::gold) stage.progress += kProgressPerChest;
      break;
    case UnitType::Soul:
      stage.EarnSoul(WithGodsBonus(soul * 10.0f));
      if (stage.mode == StageMode::soul) stage.progress += kProgressPerChest;
      break;
    default:
      // Only a rock can hold a card, and the card then replaces its soul.
      if (type == UnitType::Rock && RandomEx::Percent(kCardChance)) {
        DropCard(position());
      } else {
        stage.EarnSoul(WithGodsBonus(soul));
      }
  }
}

void Enemy::ReportKill() {
  Collections::AddTo(User::data()->hero.spr_exp.at(meta->id), 1);
  User::ReportAccrued(type == UnitType::Boss ? "boss" : "enemy", 1);
  if (type != UnitType::Boss) return;
  UM::Scene<MainScenePanel>()->Refresh_TimerProgress();
  Stage::inst()->Result(true);
}

Routine Enemy::Co_Die() {
  const Ref<SpriteRenderer> picture = IsMonster() ? spr_enemy : spr_prop;
  picture->material.add = Colors::kWhite;
  Tweens::Kill(node());
  Tweens::Scale(node(), RandomEx::Random(1.0f, 1.7f), 0.8f);
  Tweens::Rotate(node(), static_cast<float>(RandomEx::Random(-210, 210)), 0.9f);
  // A body that ran into the player's side may fly either way; others fly to the right.
  const float flung = didCharged ? RandomEx::Random(-0.9f, 0.6f) : RandomEx::Random(0.45f, 0.6f);
  Tweens::Jump(node(), position() + Vec2{flung, Y()}, RandomEx::Random(0.2f, 0.3f), 1, 0.9f);

  co_await WaitEx::GetWait(0.1f);
  co_await Co_Dissolve(picture, 0.08f);

  picture->material.dissolve_amount = 0;
  // A tween still running here would go on moving the node after the pool hands it out again.
  Tweens::Kill(node());
  if (type == UnitType::Boss) UM::Scene<MainScenePanel>()->go_progress->SetActive(false);
  node()->SetActive(false);
}
