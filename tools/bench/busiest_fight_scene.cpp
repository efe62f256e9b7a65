#include "tools/bench/busiest_fight_scene.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/spirit.h"
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

constexpr int kWarmUpFrames = 300;

/// Every button is unlocked, and every slot of the main screen holds a boon.
constexpr char kRecord[] = R"({
  "tut": -1, "attCheck": true, "stageHigh": 30, "stageCur": [12, 0, 0, 0, 0],
  "hero": {
    "stat_soul": {"hp": 5000, "tuf": 200, "def": 500, "res": 500},
    "god": {"id": 0, "r": 900}, "artifact": {"id": 0, "r": 900},
    "spirits": [{"id": 0, "r": 900}, {"id": 1, "r": 900}, {"id": 2, "r": 900}, {"id": 3, "r": 900}],
    "spellBoons": [{"t": 0, "k": "Fall", "r": 900}, {"t": 1, "k": "Fire", "r": 900}, {"t": 2, "k": "Count", "r": 900},
                   {"t": 2, "k": "Count", "r": 900}, {"t": 2, "k": "Cool", "r": 900}, {"t": 2, "k": "Cool", "r": 900}],
    "thrownBoons": [{"type": 6, "key": 1, "r": 900}, {"type": 6, "key": 2, "r": 900}]
  }
})";

DriverOptions OptionsFor(bool headless) {
  Debug::SetPrintLevel(Debug::Level::Warning);
  DriverOptions options{.record = Json::Parse(kRecord)};
  options.game.headless = headless;
  return options;
}

Stage& StartedFight(Driver& driver) {
  driver.Start();
  Stage& stage = *Stage::inst();
  // A pickup could open the boon window, which stops the fight.
  stage.co_spawnItem.Stop();
  return stage;
}

}  // namespace

BusiestFightScene::BusiestFightScene(bool headless) : driver_(OptionsFor(headless)), stage_(StartedFight(driver_)) {}

/// Holds the fight at its peak: the clock stands, nobody of the player's side falls, and the dead are replaced in view.
void BusiestFightScene::Step() {
  stage_.time = stage_.timeMax;
  stage_.hero->hp_cur = stage_.hero->stat.hp;
  for (Spirit* spirit : stage_.spirits) spirit->hp_cur = spirit->stat.hp;
  auto out =
      std::count_if(stage_.enemies.begin(), stage_.enemies.end(), [](Enemy* enemy) { return enemy->IsActive(); });
  for (; out <= Stage::Max_Enemy; ++out) {
    stage_.SpawnEnemy(RandomEx::Random(1.0f, 2.3f), 0, out % 2 ? UnitType::Zako0 : UnitType::Zako1);
  }
  driver_.Step();
}

void BusiestFightScene::WarmUp(int draw_every) {
  for (int i = 1; i <= kWarmUpFrames; ++i) {
    Step();
    if (i % draw_every == 0) Display::Draw();
  }
}

bool BusiestFightScene::lasted() const { return stage_.spirits.size() >= SpiritData::MaxCount; }
