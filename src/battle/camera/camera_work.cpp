/*
 * Moves one camera a step per frame. Update follows the target first, then applies the finger
 * gestures, rescales the minimap, and last, if panning is on, pulls zoom and place back into their
 * limits. Pan and Twist share oldTouchPos: one point stands for a drag and two for a twist, which
 * is how each knows when to start afresh. The mouse functions are not called from Update; their
 * caller runs them once a frame.
 */
#include "battle/camera/camera_work.h"

#include "foundation/transform_ex.h"
#include "platform/input.h"
#include "ui/windows/um.h"

namespace {

/// Pixels. A finger that seems to jump farther in one frame is another finger.
constexpr float kLongestDrag = 200;

/// Unlike `std::clamp` it bears limits that have crossed, as they do when the view outgrows its area.
float Within(float value, float low, float high) { return value < low ? low : std::min(value, high); }

}  // namespace

void CameraWork::Awake() {
  instance_ = this;
  cam = node()->Get<Camera>();
  startingPos = node()->position();
  startingZoom = ZoomOf(*cam);
  // The minimap must be set by now, because Update divides by the camera size saved here.
  if (minimap) {
    oriSize_cam = cam->size;
    oriSize_minimap = minimap->node()->local_scale();
  }
}

void CameraWork::Start() {
  // Without a window manager obstructors gets no entries from here, so windows do not hold up
  // panning.
  if (!UM::inst()) return;
  UM::inst()->onRegisterWindow.Add(this, [this](Node* window) { obstructors.push_back(window); });
  UM::inst()->onDeregisterWindow.Add(this, [this](Node* window) { std::erase(obstructors, window); });
}

void CameraWork::Update() {
  if (isFollowingObject) Follow();
  if (isPan && obstructors.empty()) Pan();
  if (isZoom) Zoom();
  if (isRotating) Twist();
  // Scales with the view: if the size goes from 5 to 10, the minimap doubles and looks the same on
  // the screen.
  if (minimap) minimap->node()->SetLocalScale(oriSize_minimap * (cam->size / oriSize_cam));
  if (isPan) Clamp();
}

void CameraWork::LateUpdate() {
  if (uiCam) ZoomOf(*uiCam) = ZoomOf(*cam);
}

void CameraWork::SetPos(float x, float y, float z) {
  TransformEx::Position(node(), x, y, z);
  // A running pan shake sets the place from ori_pos every frame, and would otherwise undo the
  // move.
  ori_pos = {x, y};
}

// Leaves target alone, which is still followed if set.
void CameraWork::ResetTargets() {
  targetPos.reset();
  targetZoom.reset();
}

void CameraWork::SetBoundary(float minX, float maxX, float minY, float maxY) {
  limit_minX = minX;
  limit_maxX = maxX;
  limit_minY = minY;
  limit_maxY = maxY;
}

void CameraWork::AlignUICamera() {
  uiCam->field_of_view = cam->field_of_view;
  uiCam->size = cam->size;
}

// Turns the step by the camera's rotation, so that a drag keeps to the finger's direction after a
// twist.
void CameraWork::Slide(Vec2 step) { node()->Translate(Mathf::Rotate(step, node()->rotation())); }

void CameraWork::Follow() {
  if (target || targetPos) {
    const Vec2 goal = target ? target->position() : *targetPos;
    const float gain = target ? spd_followingTarget : spd_dynamicPosition;
    // Closes a share of the gap, so the camera slows as it arrives: a gap of 4 at gain 3 in a
    // frame of 0.02 seconds gives a step of 0.24.
    Slide((goal + zero.xy() - node()->position()) * gain * Time::delta());
  }
  if (isZoom && targetZoom) SetZoom(Mathf::Lerp(ZoomOf(*cam), *targetZoom, Mathf::Clamp01(Time::delta() * 0.5f)));
}

void CameraWork::Pan() {
  const auto touches = Input::touches();
  if (touches.size() != 1) {
    // A twist in progress needs its two points from one frame to the next.
    if (touches.size() != 2 || !isRotating) oldTouchPos = {};
    return;
  }
  const Vec2 touch = touches[0].position;
  // A new finger, or one left over from a twist, starts from its present point, so the view does
  // not jump.
  if (!oldTouchPos[0] || oldTouchPos[1]) oldTouchPos = {touch, std::nullopt};
  if (Mathf::Distance(*oldTouchPos[0], touch) > kLongestDrag) return;
  // An orthographic size is half the height of the view: size 5 on 1000 pixels makes 0.01 units a
  // pixel.
  const float units_per_pixel =
      cam->orthographic ? cam->size / cam->pixel_size().y * 2 : panSpeedOfPerpectiveInMobile * cam->field_of_view;
  Slide((*oldTouchPos[0] - touch) * units_per_pixel);
  oldTouchPos[0] = touch;
}

void CameraWork::Zoom() {
  const auto touches = Input::touches();
  if (touches.size() != 2) return;
  const Vec2 span = touches[0].position - touches[1].position;
  // Taking each finger's movement back gives last frame's span. Fingers that spread from 200 to
  // 250 pixels change the size by -5 at the default speed, which zooms in.
  const Vec2 old_span = span - touches[0].delta + touches[1].delta;
  cam->size += (old_span.Length() - span.Length()) * zoom_spd_touch;
}

void CameraWork::Twist() {
  const auto touches = Input::touches();
  if (touches.size() != 2) {
    // A single point belongs to a drag in Pan and must survive.
    if (oldTouchPos[1]) oldTouchPos = {};
    return;
  }
  const Vec2 first = touches[0].position, second = touches[1].position, span = first - second;
  const float distance = span.Length();
  // The first frame with two fingers only records them, and fingers on one spot would divide by
  // zero.
  if (oldTouchPos[1] && distance > 0 && oldDistance > 0) {
    // Turns and zooms about the point between the fingers, so that it stays under them.
    const Vec2 screen = cam->pixel_size();
    Slide((*oldTouchPos[0] + *oldTouchPos[1] - screen) * cam->size / screen.y);
    // The cross product of the spans over both lengths is the sine of the turn. Rounding can push
    // it just past 1, where asin gives no number, hence the clamp.
    const float sine = (span.x * oldVector.y - span.y * oldVector.x) / oldDistance / distance;
    node()->SetRotation(node()->rotation() + std::asin(std::clamp(sine, -1.0f, 1.0f)) * Mathf::kRad2Deg);
    cam->size *= oldDistance / distance;
    Slide(-(first + second - screen) * cam->size / screen.y);
  }
  oldTouchPos = {first, second};
  oldVector = span;
  oldDistance = distance;
}

void CameraWork::Clamp() {
  const float margin = cam->orthographic ? cam->size * 0.5f : cam->field_of_view / 15;
  SetZoom(Within(ZoomOf(*cam), minZoom, maxZoom));
  const Vec2 place = node()->position();
  // At size 10 the margin is 5, so the default limits hold x between -20 and 20.
  TransformEx::Position(node(), Within(place.x, limit_minX + margin, limit_maxX - margin),
                        Within(place.y, limit_minY + margin, limit_maxY - margin), zero.z);
}

void CameraWork::Zoom_Desktop() { ZoomOf(*cam) -= Input::wheel() * zoom_spd_scroll; }

void CameraWork::Pan_EditorOrDesktop() {
  const Vec2 mouse = cam->ScreenToViewport(Input::pointer_position());
  // The frame of the press only records the mouse, so that a drag starts without a jump.
  if (Input::pointer_held() && !Input::pointer_pressed()) {
    node()->SetPosition(oldPos + (oldMouse - mouse) * (cam->orthographic ? cam->size : cam->field_of_view / 6));
  }
  oldPos = node()->position();
  oldMouse = mouse;
}
