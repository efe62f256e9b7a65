/*
 * Drives a bare camera without the game and checks following, shaking and panning. Rest positions
 * and sizes are mostly compared exactly, so that a shake leaving even a small remainder fails.
 */
#include "battle/camera/camera_work.h"
#include "platform/input.h"
#include "tests/support/engine_test.h"

namespace {

class CameraWorkTest : public EngineTest {
 protected:
  Node& node = Scene::root().AddChild("camera");
  Camera& camera = node.Add<Camera>();
  CameraWork& work = node.Add<CameraWork>();
};

TEST_F(CameraWorkTest, ClosesOnItsTargetPlusTheOffset) {
  work.isFollowingObject = true;
  work.spd_followingTarget = 6;
  work.target = &Scene::root().AddChild("hero");
  work.zero = {1, 0.5f, 0};
  RunFrames(1);
  // One frame of 1/60 s at speed 6 covers a tenth of the distance of 1.
  EXPECT_FLOAT_EQ(node.position().x, 0.1f);
  RunSeconds(3);
  EXPECT_NEAR(Mathf::Distance(node.position(), {1, 0.5f}), 0, 1e-4);
}

TEST_F(CameraWorkTest, ShakesWhilePausedLeaveItAloneAndPlayOutAfterwards) {
  work.SetPos(2, 1, 0);
  Time::SetScale(0);
  RunFrames(1);
  work.PanShake(0.25f, 0.5f);
  work.ZoomShake(0.03f, 0.01f);
  work.ZoomPunch(0.1f, 0.1f);
  RunFrames(5);
  EXPECT_EQ(node.position(), (Vec2{2, 1}));
  EXPECT_EQ(camera.size, 0.9f);

  Time::SetScale(1);
  RunFrames(2);
  EXPECT_NE(node.position(), (Vec2{2, 1}));
  RunSeconds(1);
  EXPECT_EQ(node.position(), (Vec2{2, 1}));
  EXPECT_EQ(camera.size, 0.9f);
}

TEST_F(CameraWorkTest, AFlurryOfShakesNeverShiftsTheZoom) {
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    // A new shake starts in every frame, over those still running; if one took the shaken size for
    // its rest size, the error would add up.
    work.ZoomShake(0.03f, 0.01f);
    if (frame % 3 == 0) work.PanShake(0.25f, 0.5f);
  }
  RunSeconds(1);
  EXPECT_EQ(camera.size, 0.9f);
}

TEST_F(CameraWorkTest, AFingerPansUnlessItJumpsOrAWindowIsOpen) {
  work.isPan = true;
  work.minZoom = camera.size;
  const auto drag_to = [&](float x) {
    Input::Feed::PointerMove({x, 300});
    RunFrames(1);
    return node.position().x;
  };
  Input::Feed::PointerDown({600, 300});
  RunFrames(1);
  // A drag of 100 pixels moves the camera by 0.25; the next one, of 250, counts as a jump and is
  // ignored.
  EXPECT_FLOAT_EQ(drag_to(500), 0.25f);
  EXPECT_FLOAT_EQ(drag_to(250), 0.25f);
  work.obstructors.push_back(&node);
  EXPECT_FLOAT_EQ(drag_to(450), 0.25f);
  work.SetBoundary(-5, 0.5f, -5, 5);
  // The finger rests, yet the right limit of 0.5 pulls the camera back from 0.25 to 0.05.
  EXPECT_NEAR(drag_to(450), 0.05f, 1e-6);
}

}  // namespace
