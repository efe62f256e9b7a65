#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "tools/bench/drifters.h"

namespace {

/// Whole frames, update and drawing, at 1280 × 720. With GALLIUM_NOOP=1 only our own cost is left.
void RunFrames(benchmark::State& state, int inactive_objects) {
  Display::Open({.headless = true});
  Scene::root().AddChild("camera").Add<Camera>();
  AddDrifters(Scene::root(), kDrifters);
  Node& pool = Scene::root().AddChild("pool");
  pool.SetActive(false);
  AddDrifters(pool, inactive_objects);

  const auto frame = [] {
    Engine::Step();
    Display::Draw();
  };
  // The first picture makes the context, the program and the texture.
  frame();
  for ([[maybe_unused]] auto _ : state) frame();
  state.counters["draw_calls"] = Screen::draw_calls();
  Engine::Reset();
}

void Sprites2000(benchmark::State& state) { RunFrames(state, 0); }
BENCHMARK(Sprites2000)->Unit(benchmark::kMillisecond);

void Sprites2000Inactive10000(benchmark::State& state) { RunFrames(state, 10000); }
BENCHMARK(Sprites2000Inactive10000)->Unit(benchmark::kMillisecond);

}  // namespace
