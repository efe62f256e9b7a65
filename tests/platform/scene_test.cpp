/*
 * Builds small trees of nodes, steps the engine with RunFrames or RunSeconds, and checks what
 * happened after each step. Hook calls from the probes land in one shared list, so order across
 * nodes can be compared directly. Node destruction and scene loading take effect in a later frame,
 * while deactivation acts at once, so where a test runs its frames is part of what it checks. The
 * later tests cover routines, delayed calls, tweens and sequences, and which event ends each.
 */
#include <gmock/gmock.h>

#include "platform/log.h"
#include "platform/tween.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;

// Outlives each test, so the fixture's constructor must empty it before a test records anything.
std::vector<std::string> heard;

struct Probe : Component {
  std::string label;
  Action on_update;

  void Awake() override { heard.push_back(label + " awake"); }
  void OnEnable() override { heard.push_back(label + " enable"); }
  void Start() override { heard.push_back(label + " start"); }
  void Update() override {
    heard.push_back(label + " update");
    // Runs after the entry is recorded, so a callback that throws still leaves its "update" in the
    // list.
    if (on_update) on_update();
  }
  void OnDisable() override { heard.push_back(label + " disable"); }
  void OnDestroy() override { heard.push_back(label + " destroy"); }
};

// Never returns by itself: it ends only when its handle or its owner stops it, and count must stay
// alive until then.
Routine Count(int* count, Wait wait) {
  while (true) {
    co_await wait;
    ++*count;
  }
}

class SceneTest : public EngineTest {
 protected:
  SceneTest() { heard.clear(); }
};

TEST_F(SceneTest, HooksRunInOrderAfterTheFieldsAreWired) {
  // The callback sets the labels and adds b before any hook runs, which is why "a awake" already
  // carries its label. Hooks then go phase by phase across the nodes, not node by node.
  const Ref<Node> node = &Scene::root().AddChild("a", [](Node& a) {
    a.Add<Probe>().label = "a";
    a.AddChild("b").Add<Probe>().label = "b";
  });
  RunFrames(1);
  // Only marks the node: the reference stays true, and the next frame still runs both updates
  // before the disable and destroy hooks.
  node->Destroy();
  EXPECT_TRUE(node);
  RunFrames(1);
  EXPECT_FALSE(node);
  EXPECT_THAT(heard,
              ElementsAre("a awake", "b awake", "a enable", "b enable", "a start", "b start", "a update", "b update",
                          "a update", "b update", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, AStaleReferenceStaysNullWhenItsSlotIsReused) {
  const Ref<Node> old = &Scene::root().AddChild("old");
  old->Destroy();
  RunFrames(1);
  Scene::root().AddChild("new");
  // The reference must not come to mean the new node. Reading it gives null, and calling through
  // it throws.
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_THROW(old->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, UpdatesSurviveSwitchingAndFailuresDuringThePass) {
  Probe &a = Spawn<Probe>(), &b = Spawn<Probe>(), &c = Spawn<Probe>();
  a.label = "a", b.label = "b", c.label = "c";
  // Gets the start-up hooks out of the way, so that after the clear the list holds a single update
  // pass.
  RunFrames(1);
  // Runs first in the pass: b is disabled before its turn and loses its update, while the
  // exception is logged and c still gets its own.
  a.on_update = [&] {
    b.node()->SetActive(false);
    throw std::runtime_error("broken");
  };
  heard.clear();
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("a update", "b disable", "c update"));
  EXPECT_EQ(Debug::RecentLines().back().text, "broken");
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyWhatAskedToStay) {
  Scene::Register("next", [](Node& root) { root.AddChild("fresh"); });
  const Ref<Node> kept = &Scene::root().AddChild("kept"), lost = &Scene::root().AddChild("lost");
  Scene::KeepAcrossLoads(*kept);
  Scene::Load("next");
  // Loading waits for the next frame, so the new scene's node cannot be found yet.
  EXPECT_EQ(Scene::Find("fresh"), nullptr);
  RunFrames(1);
  EXPECT_TRUE(kept && !lost && Scene::Find("fresh"));
}

TEST_F(SceneTest, ChildrenFollowTheirParentsPlace) {
  Node& parent = Scene::root().AddChild("parent");
  Node& child = parent.AddChild("child");
  child.SetLocalPosition({1, 0});
  EXPECT_EQ(child.position(), (Vec2{1, 0}));
  parent.SetLocalPosition({5, 5});
  parent.SetLocalScale(2);
  parent.SetLocalRotation(90);
  // The child's local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (5,
  // 5) to (5, 7).
  EXPECT_LT(Mathf::Distance(child.position(), {5, 7}), 1e-5);
  // The same path backwards: (3, 5) less (5, 5) is (-2, 0), turned back (0, 2), and halved (0, 1).
  child.SetPosition({3, 5});
  EXPECT_LT(Mathf::Distance(child.local_position(), {0, 1}), 1e-5);
}

TEST_F(SceneTest, WaitsTakeWholeFramesOfTheirOwnClock) {
  // Over 600 frames a wait of 0.1 ends 100 times, once in 6 frames. At half speed it takes 12
  // frames, giving 50, and at scale 0 it never ends unless the second Wait field is true, which
  // makes it ignore the scale. A wait of 0 still takes one frame.
  const struct {
    Wait wait;
    float scale;
    int times;
  } cases[] = {{{0.1f}, 1, 100}, {{0}, 1, 600}, {{0.1f}, 0.5f, 50}, {{0.1f}, 0, 0}, {{0.1f, true}, 0, 100}};
  for (const auto& [wait, scale, times] : cases) {
    Time::SetScale(scale);
    int count = 0;
    RoutineHandle routine = Spawn<Component>().StartRoutine(Count(&count, wait));
    RunFrames(600);
    // Must come before count goes out of scope, since the routine writes through a pointer to it.
    routine.Stop();
    EXPECT_EQ(count, times);
  }
}

TEST_F(SceneTest, DeactivationEndsRoutinesAndDestructionEndsDelayedCallsAndTweens) {
  Component& owner = Spawn<Component>();
  int ticks = 0, calls = 0, tweens = 0;
  const RoutineHandle routine = owner.StartRoutine(Count(&ticks, {0}));
  // The short delay falls within the half second before destruction and the long one after it, so
  // one call and one tween are expected to finish.
  for (const float delay : {0.1f, 1.0f}) {
    owner.Invoke(delay, [&] { ++calls; });
    Tweens::Move(owner.node(), {1, 1}, delay).OnComplete([&] { ++tweens; });
  }
  // No frame has run yet, so the routine never gets past its first wait and ticks stays 0. Delayed
  // calls and tweens carry on while the node is inactive.
  owner.node()->SetActive(false);
  RunSeconds(0.5);
  owner.node()->Destroy();
  RunSeconds(1);
  EXPECT_FALSE(routine);
  EXPECT_THAT((std::array{ticks, calls, tweens}), ElementsAre(0, 1, 1));
}

Task<int> Answer(Component* owner, bool stops) {
  co_await WaitFrame();
  // Stops the very routine that is awaiting this task, so Ask must not be resumed to store the 42.
  if (stops) owner->StopAllRoutines();
  co_return 42;
}

Routine Ask(Component* owner, bool stops, int* answer) { *answer = co_await Answer(owner, stops); }

TEST_F(SceneTest, AnAwaitedTaskAnswersUnlessItStoppedItsRoutine) {
  for (const bool stops : {false, true}) {
    Component& owner = Spawn<Component>();
    int answer = 0;
    const RoutineHandle routine = owner.StartRoutine(Ask(&owner, stops, &answer));
    RunFrames(1);
    EXPECT_EQ(answer, stops ? 0 : 42);
    // Holds in both cases: the routine has either finished or been stopped.
    EXPECT_FALSE(routine);
  }
}

TEST_F(SceneTest, ASequenceTakesEachStepFromWhereTheLastEnded) {
  Node* node = &Scene::root().AddChild("hopper");
  bool done = false;
  // Both tweens are built while the node is at the origin, yet Move must start from (2, 0), where
  // the jump ends. At 2.5 seconds it is halfway, at (3, 0); a start fixed at building would give
  // (2, 0).
  Sequence(node)
      .Append(Tweens::Jump(node, {2, 0}, 1, 1, 1).SetEase(Ease::Linear))
      .AppendInterval(1)
      .Append(Tweens::Move(node, {4, 0}, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { done = true; });
  RunSeconds(0.5);
  EXPECT_LT(Mathf::Distance(node->position(), {1, 1}), 1e-4);
  RunSeconds(2);
  EXPECT_LT(Mathf::Distance(node->position(), {3, 0}), 1e-4);
  EXPECT_FALSE(done);
  RunSeconds(0.5);
  EXPECT_EQ(node->position(), (Vec2{4, 0}));
  EXPECT_TRUE(done);
}

}  // namespace
