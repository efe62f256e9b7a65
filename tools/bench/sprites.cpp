#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/resources.h"

namespace {

constexpr int kSprites = 2000;
/// Half the view of a camera of the usual size, in world units.
constexpr Vec2 kReach{1.6f, 0.9f};

/// Bounces about the view, so that its sprite is never culled.
struct Drifter : Component {
  Vec2 velocity;

  void Update() override {
    const Vec2 place = node()->local_position();
    if (std::abs(place.x) > kReach.x) velocity.x = std::copysign(velocity.x, -place.x);
    if (std::abs(place.y) > kReach.y) velocity.y = std::copysign(velocity.y, -place.y);
    node()->SetLocalPosition(place + velocity * Time::delta());
  }
};

void AddDrifters(Node& parent, int count) {
  RandomGenerator random(1);
  const auto within = [&random](Vec2 reach) {
    return Vec2{random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)};
  };
  for (int i = 0; i < count; ++i) {
    Node& node = parent.AddChild("drifter");
    node.SetLocalPosition(within(kReach));
    node.Add<SpriteRenderer>().SetSprite(Resources::LoadSprite("FX/star"));
    node.Add<Drifter>().velocity = within({0.5f, 0.5f});
  }
}

/// Whole frames, update and drawing, at 1280 × 720. With GALLIUM_NOOP=1 only our own cost is left.
void RunFrames(benchmark::State& state, int inactive_objects) {
  Display::Open({.headless = true});
  Scene::root().AddChild("camera").Add<Camera>();
  AddDrifters(Scene::root(), kSprites);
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
