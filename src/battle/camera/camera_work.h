#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render.h"

/// Drives the battle's camera, which is on the same node: follows a target, shakes, and where the scene allows it lets
/// fingers pan, pinch and twist the view. "Zoom" is the camera's size, or its field of view in perspective.
class CameraWork : public Component {
 public:
  /// Null outside the main scene.
  static Ref<CameraWork> inst() { return instance_; }

  Ref<Camera> cam;
  /// Optional; kept at the same zoom.
  Ref<Camera> uiCam;
  Vec2 startingPos;
  float startingZoom = 0;

  // Following.

  bool isFollowingObject = false;
  Ref<Node> target;
  /// Followed while there is no `target`.
  std::optional<Vec2> targetPos;
  std::optional<float> targetZoom;
  /// Added to the followed point.
  Vec3 zero;
  /// The share of the gap that is closed in a second.
  float spd_followingTarget = 0, spd_dynamicPosition = 0, spd_dynamicZoom = 0;

  // Fingers and the mouse.

  /// Panning also keeps the view within the limits.
  bool isPan = false, isZoom = false, isRotating = false;
  /// The open windows; a finger pans only while there is none.
  std::vector<Ref<Node>> obstructors;
  float limit_minX = -25, limit_maxX = 25, limit_maxY = 25, limit_minY = -25;
  float minZoom = 3, maxZoom = 20;
  float panSpeedOfPerpectiveInMobile = 0;
  float zoom_spd_scroll = 22, zoom_spd_touch = 0.1f;
  Vec2 oldPos, oldMouse;
  std::array<std::optional<Vec2>, 2> oldTouchPos;
  /// Between the two fingers.
  Vec2 oldVector;
  float oldDistance = 0;

  // Shakes. All kinds share one origin, which each saves anew.

  /// An interrupted shake restores the position as well as the zoom.
  bool isBackToOriginPosition = false;
  Vec2 ori_pos;
  float ori_size = 0;
  RoutineHandle co_panShake, co_zoomShake, co_zoomPunch;

  // An optional minimap, which keeps its size on the screen.

  bool isMinimap = false;
  Ref<SpriteRenderer> minimap;
  float oriSize_cam = 0;
  Vec2 oriSize_minimap;

  /// Also moves the origin of a running shake.
  void SetPos(float x, float y, float z);
  void SetZoom(float s) { ZoomOf(*cam) = s; }
  void SetZoomToStarting() { SetZoom(startingZoom); }
  void SetTarget(Node* t) { target = t; }
  void ResetTargets();
  void SetBoundary(float minX, float maxX, float minY, float maxY);
  /// `n` each way from `zero`.
  void SetBoundary(float n) { SetBoundary(zero.x - n, zero.x + n, zero.y - n, zero.y + n); }
  void AlignUICamera();

  /// One frame of pinching, of the mouse wheel, and of dragging with the mouse.
  void Zoom();
  void Zoom_Desktop();
  void Pan_EditorOrDesktop();

  /// Each lasts `time` game seconds and dies down. The camera does not follow during a pan shake.
  void PanShake(float time, float mag);
  void ZoomShake(float time, float mag);
  /// Takes twice as long again to return.
  void ZoomPunch(float time, float mag);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  static float& ZoomOf(Camera& camera) { return camera.orthographic ? camera.size : camera.field_of_view; }

  /// Along the camera's own axes.
  void Slide(Vec2 step);
  void Follow();
  void Pan();
  void Twist();
  void Clamp();

  /// Ends the shake if it runs, and saves the origin for the next.
  void Rearm(RoutineHandle& shake);
  Routine Co_PanShake(float time, float mag);
  Routine Co_ZoomShake(float time, float mag);
  Routine Co_ZoomPunch(float time, float mag);

  static inline Ref<CameraWork> instance_;
};
