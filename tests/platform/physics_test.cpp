/*
 * Checks trigger events, moving bodies and overlap queries on small boxes. Each box made by the
 * fixture carries a listener that writes "hearer>other" into a shared list, and running frames
 * returns and empties that list. The queries at the end need no frame.
 */
#include "platform/physics.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
  // Must be set before a frame runs, as calling an empty function throws.
  std::function<void(Collider&)> on_enter;

  void OnTriggerEnter(Collider& other) override { on_enter(other); }
};

class PhysicsTest : public EngineTest {
 protected:
  /// A box of a fighter's size, 0.2 units each way.
  Collider& Box(std::string name, Vec2 position, Action on_enter = {}) {
    Collider& collider = Spawn<Collider>(name);
    collider.SetBox({0.2f, 0.2f});
    collider.node()->SetPosition(position);
    // Copies the name and the action, because the listener outlives this call.
    collider.node()->Add<Listener>().on_enter = [=, this](Collider& other) {
      heard_.push_back(name + ">" + other.node()->name);
      if (on_enter) on_enter();
    };
    return collider;
  }

  std::vector<std::string> HeardIn(int frames) {
    RunFrames(frames);
    return std::exchange(heard_, {});
  }

 private:
  std::vector<std::string> heard_;
};

TEST_F(PhysicsTest, BothSidesHearOnceForEachEntryByAMoveOrAnActivation) {
  const auto both = ElementsAre("a>b", "b>a");
  Box("a", {});
  // Boxes 0.2 wide leave a gap of 0.005 at 0.205 and overlap by 0.005 at 0.195.
  Collider& b = Box("b", {0.205f, 0});
  EXPECT_THAT(HeardIn(2), IsEmpty());
  b.node()->SetPosition({0.195f, 0});
  EXPECT_THAT(HeardIn(1), both);
  b.node()->SetLocalScale({-1.5f, 1});
  EXPECT_THAT(HeardIn(100), IsEmpty());

  b.node()->SetActive(false);
  b.node()->SetActive(true);
  EXPECT_THAT(HeardIn(1), both);

  b.node()->SetPosition({500, 0});
  EXPECT_THAT(HeardIn(1), IsEmpty());
  b.node()->SetPosition({});
  EXPECT_THAT(HeardIn(1), both);
}

TEST_F(PhysicsTest, ABulletThatIsSpentOnTheOlderOfTwoTargetsMissesTheOther) {
  Box("older", {0.15f, 0});
  Box("younger", {-0.15f, 0});
  Ref<Node> bullet;
  // `bullet` is captured by reference and filled once `Box` returns, before any frame can run the
  // action. Switched off by its first hit, it never meets the younger target, though it overlaps
  // both by 0.05.
  bullet = Box("bullet", {}, [&] { bullet->SetActive(false); }).node();
  EXPECT_THAT(HeardIn(2), ElementsAre("older>bullet", "bullet>older"));
}

TEST_F(PhysicsTest, ABodyMovesInGameTimeAndIsNotPushedByWhatItCrosses) {
  Box("wall", {1, 0});
  auto& body = Box("ball", {}).node()->Add<Rigidbody>();
  body.AddForce({2, 0}, Rigidbody::ForceMode::Impulse);
  body.angular_velocity = 90;
  // At half speed, 120 frames make one second of game time: 2 units along and a turn of 90
  // degrees.
  Time::SetScale(0.5f);
  EXPECT_THAT(HeardIn(120), ElementsAre("wall>ball", "ball>wall"));
  EXPECT_LT(Mathf::Distance(body.node()->position(), {2, 0}), 1e-3f);
  EXPECT_NEAR(body.node()->rotation(), 90, 1e-2f);
}

TEST_F(PhysicsTest, QueriesFollowPlaceAngleScaleAndLayerWithoutAFrame) {
  Collider& beam = Box("beam", {1, 0});
  beam.SetBox({0.2f, 0.02f}, {0.1f, 0});
  Collider& ball = Box("ball", {1, 0.4f});
  ball.SetCircle(0.05f);
  EXPECT_THAT(beam.Overlaps("Default"), IsEmpty());
  // Doubled and turned upright, the beam reaches from 0 to 0.4 in height at x = 1, and so into the
  // ball, which begins at 0.35.
  beam.node()->SetLocalScale(2);
  beam.node()->SetRotation(90);
  EXPECT_THAT(beam.Overlaps("Default"), ElementsAre(&ball));
  EXPECT_THAT(beam.Overlaps("Props"), IsEmpty());
  EXPECT_LT(Mathf::Distance(beam.ClosestPoint({1, 3}), {1, 0.4f}), 1e-4f);
  EXPECT_LT(Mathf::Distance(ball.ClosestPoint({3, 0.4f}), {1.05f, 0.4f}), 1e-4f);
}

}  // namespace
