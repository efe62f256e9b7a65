/*
 * Brings enemies and items into a stage from pools of hidden ones. StartSpawners picks by mode
 * what runs: one enemy at once for rune, nothing for a duel, and otherwise two routines that wait,
 * draw a type and place it ahead of the hero. A spawn from a pool with no hidden member left does
 * nothing.
 */
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/item_object.h"
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/wait_ex.h"

namespace {

constexpr int kMostItems = 8;

template <class T>
int CountShown(const std::vector<Ref<T>>& pool) {
  return static_cast<int>(
      std::count_if(pool.begin(), pool.end(), [](T* member) { return member->node()->active_self(); }));
}

// Types and weights pair by position, so both lists must change together. Outside Normal, half the
// weight goes to the stage's own Soul or Gold.
UnitType DrawEnemy(StageMode mode) {
  using enum UnitType;
  if (mode == StageMode::Normal)
    return std::array{Zako0, Zako1, Rock, Gold, Soul}[RandomEx::Gatcha({45, 33, 12, 5, 5})];
  return std::array{Trap, Rock, mode == StageMode::soul ? Soul : Gold}[RandomEx::Gatcha({25, 25, 50})];
}

ItemType DrawItem() {
  using enum ItemType;
  return std::array{Soul, Coin, Choice}[RandomEx::Gatcha({93.2f, 3.0f, 2.8f})];
}

}  // namespace

void Stage::StartSpawners() {
  // The old routines are stopped first, or a restart would leave two of each running.
  co_spawnEnemy.Stop();
  co_spawnItem.Stop();
  if (mode == StageMode::rune) {
    SpawnEnemy(3, -0.02f, UnitType::Meteo);
  } else if (mode != StageMode::pvp) {
    co_spawnEnemy = StartRoutine(Co_SpawnEnemies());
    co_spawnItem = StartRoutine(Co_SpawnItems());
  }
}

Routine Stage::Co_SpawnEnemies() {
  while (true) {
    const int ticks = mode == StageMode::Normal ? RandomEx::Random(1, 10) : RandomEx::Random(0, 3);
    co_await WaitEx::GetWait(static_cast<float>(ticks) * kTick);
    if (CountShown(enemies) > Max_Enemy) continue;
    const Vec2 at = RandomEnemyPosition();
    const UnitType type = DrawEnemy(mode);
    if (type != UnitType::Zako0) {
      SpawnEnemy(at.x, at.y, type);
      continue;
    }
    // These come in groups of up to three.
    for (int spawned = 0; RandomEx::Random(1, 4) > spawned; ++spawned) {
      // The size is drawn anew before each member: the first is certain, the second comes 2 times
      // in 3, and a third after it 1 time in 3. Groups of 1, 2 and 3 thus have chances of 3, 4 and
      // 2 in 9.
      SpawnEnemy(at.x + RandomEx::Random(0.0f, 0.5f), at.y, type);
    }
  }
}

Routine Stage::Co_SpawnItems() {
  while (CountShown(items) <= kMostItems) {
    co_await WaitEx::GetWait(RandomEx::Random(0.6f, 3.0f));
    SpawnItem(hero->position().x + 4, DrawItem());
  }
}

// The x is a distance ahead of the hero; the minus sign turns the range of y into -0.02 to 0.01.
Vec2 Stage::RandomEnemyPosition() { return {RandomEx::Random(3.5f, 5.0f), -RandomEx::Random(-0.01f, 0.02f)}; }

void Stage::SpawnEnemy(float x, float y, UnitType type) {
  if (Enemy* enemy = FirstHidden(enemies)) Place(*enemy, x, y, type);
}

void Stage::SpawnRune(float x, float y) { Place(*rune, x, y, UnitType::Meteo); }

void Stage::Place(Enemy& enemy, float x, float y, UnitType type) {
  enemy.node()->SetPosition({hero->position().x + x, y});
  enemy.Init(type);
}

// `x` is a place in the world here, whereas SpawnEnemy adds the hero's. Returns null when every
// item is shown.
ItemObject* Stage::SpawnItem(float x, ItemType type) {
  ItemObject* item = FirstHidden(items);
  if (!item) return nullptr;
  item->node()->SetPosition({x, 0});
  item->Init(type);
  return item;
}
