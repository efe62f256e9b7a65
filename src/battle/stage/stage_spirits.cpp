/*
 * Adds and removes the spirits of both sides and finds the enemy nearest to a point. A spirit
 * stands in two lists, its data with the hero and its fighter with the stage: SpawnSpirit adds
 * only the fighter, RemoveSpirit takes out both. The slots are refreshed only for changes on the
 * player's side.
 */
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/spirit.h"
#include "battle/slots/spirit_slot.h"
#include "battle/stage/stage.h"
#include "foundation/collection_ex.h"
#include "foundation/resources_store.h"
#include "game/tables/game_data.h"
#include "meta/main_screen/main_scene_panel.h"
#include "ui/windows/um.h"

namespace {

HeroParent& HeroOf(const Stage& stage, bool is_enemy) {
  if (is_enemy) return *stage.eHero;
  return *stage.hero;
}

void RefreshSlots() {
  for (SpiritSlot* slot : UM::Scene<MainScenePanel>()->spirit_slots) slot->Init();
}

}  // namespace

void Stage::SpawnSpirit(std::shared_ptr<SpiritData> data, bool isEnemy) {
  const Template* source = ResourcesStore::LoadTemplate(Spirit::kTemplate);
  // A species missing from the tables is skipped without an error, and its data stays in the
  // hero's list.
  if (!source || !GameData::meta().race.contains(data->id)) return;
  Spirit* spirit = source->Instantiate(tr_obejcts).Get<Spirit>();
  spirit->Init(std::move(data), &HeroOf(*this, isEnemy), isEnemy);
  (isEnemy ? eSpirits : spirits).push_back(spirit);
  if (!isEnemy) RefreshSlots();
}

void Stage::RemoveSpirit(std::shared_ptr<SpiritData> data, bool isEnemy) {
  // Compares pointers, so a clone with the same contents is not removed.
  std::erase(HeroOf(*this, isEnemy).data->spirits, data);
  std::vector<Ref<Spirit>>& side = isEnemy ? eSpirits : spirits;
  if (Spirit* spirit = CollectionEx::Find(side, [&](const Spirit* member) { return member->data == data; })) {
    std::erase(side, spirit);
    spirit->Dissolve();
  }
  if (!isEnemy) RefreshSlots();
}

void Stage::RemoveSpirits(bool isEnemy) {
  // Runs backwards because RemoveSpirit erases from the very list that is walked.
  CollectionEx::ForEachReversed(isEnemy ? eSpirits : spirits,
                                [&](const Spirit* spirit) { RemoveSpirit(spirit->data, isEnemy); });
}

Enemy* Stage::GetNearestEnemy(Vec2 pos) const {
  Enemy* nearest = nullptr;
  // Also the reach: with no living enemy closer than 999 the result is null. At equal distance the
  // earlier one stays.
  float least = 999;
  for (Enemy* enemy : enemies) {
    if (!enemy->IsActive() || enemy->didDied) continue;
    if (const float distance = Mathf::Distance(pos, enemy->position()); distance < least) {
      least = distance;
      nearest = enemy;
    }
  }
  return nearest;
}
