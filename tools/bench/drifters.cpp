#include "tools/bench/drifters.h"

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/resources.h"

namespace {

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

}  // namespace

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
