#include <benchmark/benchmark.h>

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/spirit.h"
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "platform/engine.h"
#include "platform/frame_time.h"
#include "platform/log.h"
#include "platform/render.h"
#include "tools/playtest/driver.h"

namespace {

constexpr int kWarmUpFrames = 300, kFrames = 1800;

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

/// Holds the fight at its peak: the clock stands, nobody of the player's side falls, and the dead are replaced in view.
void KeepCrowded(Stage& stage) {
  stage.time = stage.timeMax;
  stage.hero->hp_cur = stage.hero->stat.hp;
  for (Spirit* spirit : stage.spirits) spirit->hp_cur = spirit->stat.hp;
  auto out = std::count_if(stage.enemies.begin(), stage.enemies.end(), [](Enemy* enemy) { return enemy->IsActive(); });
  for (; out <= Stage::Max_Enemy; ++out) {
    stage.SpawnEnemy(RandomEx::Random(1.0f, 2.3f), 0, out % 2 ? UnitType::Zako0 : UnitType::Zako1);
  }
}

/// Whole frames of the real game at 1280 × 720: 29 enemies, four spirits and volleys of a falling spell. With
/// GALLIUM_NOOP=1 the CPU time is our own cost; without it, `pictures` is the rate that the rasteriser holds.
void BusiestFight(benchmark::State& state) {
  Debug::SetPrintLevel(Debug::Level::Warning);
  Driver driver({.record = Json::Parse(kRecord)});
  driver.Start();
  Stage& stage = *Stage::inst();
  // A pickup could open the boon window, which stops the fight.
  stage.co_spawnItem.Stop();

  const auto frame = [&] {
    KeepCrowded(stage);
    driver.Step();
    Display::Draw();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  int calls = 0, most_calls = 0;
  for ([[maybe_unused]] auto _ : state) {
    frame();
    calls += Screen::draw_calls();
    most_calls = std::max(most_calls, Screen::draw_calls());
  }
  if (stage.spirits.size() < SpiritData::MaxCount || Time::scale() != 1) state.SkipWithError("The fight did not last");
  state.counters["draw_calls"] = {static_cast<double>(calls), benchmark::Counter::kAvgIterations};
  state.counters["most_draw_calls"] = most_calls;
  state.counters["pictures"] = {kFrames, benchmark::Counter::kIsRate};
}
// A fixed count, since a process holds one game and the case must therefore run once.
BENCHMARK(BusiestFight)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();

}  // namespace
