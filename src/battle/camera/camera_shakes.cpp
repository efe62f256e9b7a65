#include "battle/camera/camera_work.h"
#include "platform/frame_time.h"
#include "platform/random.h"

namespace {

/// The clock of one shake.
class Fuse {
 public:
  explicit Fuse(float length) : length_(length) {}

  bool burning() const { return elapsed_ < length_; }
  /// Lets this frame's time pass. False when it has none, and the camera must then be left alone.
  bool Advance() {
    elapsed_ += Time::delta();
    return Time::delta() > 0;
  }
  /// The logarithm of the elapsed share. With a base below 1 it starts high and falls to 0.
  float Strength(float base) const { return std::log(elapsed_ / length_) / std::log(base); }

 private:
  float length_, elapsed_ = 0;
};

}  // namespace

void CameraWork::PanShake(float time, float mag) {
  Rearm(co_panShake);
  co_panShake = StartRoutine(Co_PanShake(time, mag));
}

void CameraWork::ZoomShake(float time, float mag) {
  Rearm(co_zoomShake);
  co_zoomShake = StartRoutine(Co_ZoomShake(time, mag));
}

void CameraWork::ZoomPunch(float time, float mag) {
  // While following, the running punch is left to play out.
  if (isFollowingObject) co_zoomPunch = {};
  Rearm(co_zoomPunch);
  co_zoomPunch = StartRoutine(Co_ZoomPunch(time, mag));
}

void CameraWork::Rearm(RoutineHandle& shake) {
  if (shake) {
    shake.Stop();
    cam->size = ori_size;
    if (isBackToOriginPosition) node()->SetPosition(ori_pos);
  }
  // In the middle of a zoom shake the size is off, and saving it would let the zoom creep with every flurry of hits.
  if (!co_zoomShake) ori_size = cam->size;
  ori_pos = node()->position();
}

Routine CameraWork::Co_PanShake(float time, float mag) {
  for (Fuse fuse(time); fuse.burning();) {
    if (fuse.Advance()) {
      node()->SetPosition(ori_pos + Random::InsideUnitSphere().xy() * mag * Time::delta() * fuse.Strength(0.5f));
    }
    co_await WaitFrame();
  }
  node()->SetPosition(ori_pos);
}

Routine CameraWork::Co_ZoomShake(float time, float mag) {
  const float size = cam->size;
  for (Fuse fuse(time); fuse.burning();) {
    if (fuse.Advance()) cam->size = size + Random::Range(0.0f, mag) * fuse.Strength(0.1f);
    co_await WaitFrame();
  }
  cam->size = size;
}

Routine CameraWork::Co_ZoomPunch(float time, float mag) {
  ori_size = cam->size;
  for (Fuse fuse(time); fuse.burning();) {
    if (fuse.Advance()) cam->size = ori_size - mag * fuse.Strength(0.1f);
    co_await WaitFrame();
  }
  const float reached = cam->size;
  for (Fuse fuse(2 * time); fuse.burning();) {
    if (fuse.Advance()) cam->size = reached + mag * fuse.Strength(0.1f);
    co_await WaitFrame();
  }
  cam->size = ori_size;
}
