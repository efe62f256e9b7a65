/*
 * Runs single scene components without a battle: projectiles, sprite animations, a hiding timer
 * and the strip behind a health bar. Each test spawns a component on a node, wires the parts it
 * needs by hand and advances the engine by frames or seconds. The checks then read positions,
 * sprites, fills and callback counts at times chosen just before and just after a change is due.
 */
#include "battle/animation/directional_animation.h"
#include "battle/animation/simple_animator.h"
#include "battle/effects/lifetime.h"
#include "battle/indicators/hp_bars.h"
#include "battle/projectiles/homing.h"
#include "battle/projectiles/movers.h"
#include "platform/widgets.h"
#include "tests/support/engine_test.h"

namespace {

using WorldPiecesTest = EngineTest;

TEST_F(WorldPiecesTest, AnArcPeaksHalfwayCanHitLateAndArrivesOnce) {
  const Collider& collider = Spawn<Collider>();
  auto& arc = collider.node()->Add<ProjectileCurved2D>();
  int arrivals = 0;
  arc.Init({1.7f, 0}, [&] { ++arrivals; });
  EXPECT_FALSE(collider.enabled());
  // The flight takes about a second. Halfway the arc is at its top, 0.34 or a fifth of the
  // distance of 1.7, and the collider comes on only between 0.8 and 0.9 seconds.
  RunSeconds(0.5);
  EXPECT_NEAR(arc.node()->position().y, 0.34f, 1e-3);
  RunSeconds(0.3);
  EXPECT_FALSE(collider.enabled());
  RunSeconds(0.1);
  EXPECT_TRUE(collider.enabled());
  EXPECT_EQ(arrivals, 0);
  RunSeconds(0.5);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(WorldPiecesTest, AFlightOfNoLengthArrives) {
  int arrivals = 0;
  Spawn<ProjectileCurved2D>().Init({}, [&] { ++arrivals; });
  Spawn<ProjectileFlat2D>().Init({}, [&] { ++arrivals; });
  // Both arrivals must come in the first frame and must not be reported again in the next two.
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    EXPECT_EQ(arrivals, 2);
  }
}

TEST_F(WorldPiecesTest, AHomingBodyTurnsTowardsItsTarget) {
  auto& homing = Spawn<Rigidbody>().node()->Add<SimpleHoming>();
  homing.target = &Scene::root().AddChild("target");
  homing.target->SetPosition({100, 0});
  RunSeconds(2);
  // The body's up side is its front: an x above 0.95 means that it points within about 18 degrees
  // of the target.
  EXPECT_GT(homing.node()->up().x, 0.95f);
}

TEST_F(WorldPiecesTest, AnimatorClipsLoopOrGoThereAndBack) {
  // Without a delay the clip moves on by one picture each frame, and the first reading is already
  // 1. Going back, the end pictures are not shown twice: 3 is followed by 2, and 0 by 1.
  for (const auto& [pingpong, expected] : {std::pair{false, "1230123"}, {true, "1232101"}}) {
    auto& animator = Spawn<SimpleAnimator>();
    animator.ren = &animator.node()->Add<SpriteRenderer>();
    animator.AddClip({.key = "walk", .last = 3, .delay = 0, .isPingpong = pingpong});
    animator.Play("walk");
    std::string shown;
    for (int i = 0; i < 7; ++i) {
      RunFrames(1);
      shown += std::to_string(animator.frame);
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(WorldPiecesTest, DirectionalClipsComeFromSpriteNames) {
  const Sprite sprites[] = {
      {"front_hit_0_1"}, {"front_hit_1_1"}, {"front_hit_2_1_old"}, {"front_hit_3"}, {"front_idle_0_15"}};
  std::vector<const Sprite*> folder;
  for (const Sprite& sprite : sprites) folder.push_back(&sprite);
  DirectionalAnimation::dic["knight"] = DirectionalAnimation::ReadFrames(folder);
  auto& animation = Spawn<DirectionalAnimation>();
  animation.ren = &animation.node()->Add<SpriteRenderer>();
  animation.Load("knight");
  animation.SetDirection("front");
  const auto watch = [&](int steps) {
    std::string shown;
    // The pointer's distance from the start of the array is the sprite's index, so a digit names
    // the picture shown before each tenth of a second.
    for (int i = 0; i < steps; ++i, RunSeconds(0.1)) shown += std::to_string(animation.ren->sprite() - sprites);
    return shown;
  };

  animation.Pong("hit");
  EXPECT_EQ(watch(7), "0121012");
  animation.Once("hit");
  // After its three pictures the clip played once gives way to idle, sprite 4. The fourth hit
  // sprite lacks a last number and does not appear.
  EXPECT_EQ(watch(5), "01244");
  animation.Loop("missing");
  EXPECT_FLOAT_EQ(animation.GetClipTime(), 1.5f);
  animation.Loop("hit");
  EXPECT_EQ(watch(2), "01");
  // Asking for the clip that is already looping must not restart it, so the next picture is 2 and
  // not 0.
  animation.Loop("hit");
  EXPECT_EQ(watch(3), "201");
  // The table is static and refers to sprites local to this test, so it must not keep them.
  DirectionalAnimation::dic.clear();
}

TEST_F(WorldPiecesTest, AHidingTimerCountsFromTheLatestShowing) {
  Node& node = *Spawn<HideTimer>().node();
  RunSeconds(2);
  node.SetActive(false);
  node.SetActive(true);
  // Now 2.9 seconds after the second showing but 4.9 after the first: the three seconds must have
  // started anew.
  RunSeconds(2.9);
  EXPECT_TRUE(node.active());
  RunSeconds(0.2);
  EXPECT_FALSE(node.active());
}

TEST_F(WorldPiecesTest, TheDamageStripDrainsDownAndSnapsUp) {
  auto& bar = Spawn<HPBarImage>();
  const Image& strip = Spawn<Image>();
  bar.follower = &strip.node()->Add<HPBarImageFollower>();
  bar.bar = bar.follower->origin = &Spawn<Image>();
  bar.FillAmount(1, 2);
  bar.FillAmount(1, 0);
  RunSeconds(0.5);
  EXPECT_NEAR(strip.fill(), 0.55f, 1e-4);
  RunSeconds(0.1);
  EXPECT_FALSE(strip.node()->active());
  // No frame runs before the check, so a rising bar has to take the strip along within the call
  // itself.
  bar.FillAmount(0.8f);
  EXPECT_EQ(strip.fill(), 0.8f);
}

}  // namespace
