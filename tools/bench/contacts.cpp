#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace {

constexpr int kColliders = 40;
constexpr float kReach = 1.6f;

/// Paces a line through the others, as fighters and bullets do.
struct Pacer : Component {
  Ref<Rigidbody> body;

  void Update() override {
    const float x = node()->position().x;
    if (std::abs(x) > kReach) body->velocity.x = std::copysign(body->velocity.x, -x);
  }
};

/// One frame of logic with as many moving colliders as a busy fight has.
void Colliders40(benchmark::State& state) {
  RandomGenerator random(1);
  for (int i = 0; i < kColliders; ++i) {
    Node& node = Scene::root().AddChild("pacer");
    node.SetLocalPosition({random.Range(-kReach, kReach), random.Range(0.0f, 0.3f)});
    Collider& collider = node.Add<Collider>();
    i % 2 ? collider.SetCircle(0.04f) : collider.SetBox({0.2f, 0.2f});
    Rigidbody& body = node.Add<Rigidbody>();
    body.velocity.x = random.Range(-1.5f, 1.5f);
    node.Add<Pacer>().body = &body;
  }
  for ([[maybe_unused]] auto _ : state) Engine::Step();
  Engine::Reset();
}
BENCHMARK(Colliders40)->Unit(benchmark::kMicrosecond);

}  // namespace
