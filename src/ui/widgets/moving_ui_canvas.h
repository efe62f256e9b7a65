#pragma once

#include "platform/component.h"

class Camera;
class Canvas;

/// The canvas that holds the pools of floating texts, and the camera through which they are placed over the world.
class MovingUICanvas : public Component {
 public:
  /// Null outside the main scene.
  static Ref<MovingUICanvas> inst() { return instance_; }

  Ref<Canvas> canvas;
  Ref<Camera> cam;

  void Awake() override { instance_ = this; }
  void Start() override;

 private:
  static inline Ref<MovingUICanvas> instance_;
};
