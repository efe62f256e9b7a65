#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/frame_time.h"
#include "platform/render.h"
#include "tools/bench/busiest_fight_scene.h"

namespace {

constexpr int kFrames = 1800;

/// Whole frames of the real game at 1280 × 720, unseen. With GALLIUM_NOOP=1 the CPU time is our own cost; without it,
/// `pictures` is the rate that the rasteriser holds.
void BusiestFight(benchmark::State& state) {
  BusiestFightScene fight(true);
  fight.WarmUp(1);
  int calls = 0, most_calls = 0;
  for ([[maybe_unused]] auto _ : state) {
    fight.Step();
    Display::Draw();
    calls += Screen::draw_calls();
    most_calls = std::max(most_calls, Screen::draw_calls());
  }
  if (!fight.lasted() || Time::scale() != 1) state.SkipWithError("The fight did not last");
  state.counters["draw_calls"] = {static_cast<double>(calls), benchmark::Counter::kAvgIterations};
  state.counters["most_draw_calls"] = most_calls;
  state.counters["pictures"] = {kFrames, benchmark::Counter::kIsRate};
}
// A fixed count, since a process holds one game and the case must therefore run once.
BENCHMARK(BusiestFight)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();

}  // namespace
