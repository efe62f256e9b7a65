#pragma once

#include "platform/render.h"

/// Letterboxes the camera of its node to the aspect ratio `w` : `h`.
class CameraResolution : public Component {
 public:
  int w = 9, h = 16;

  void Awake() override;
};

/// Keeps the width that the camera of its node sees, whatever the shape of the screen.
class CameraScaler : public Component {
 public:
  Ref<Camera> m_Camera;
  /// World units.
  double CameraTargetWidth = 7.2;
  int m_CurrentScreenWidth = -1, m_CurrentScreenHeight = -1;

  /// Call it after changing the width.
  void Fit();

  void Update() override;
};
