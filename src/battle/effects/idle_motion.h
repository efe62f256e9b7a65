#pragma once

#include "platform/render.h"

/// Hops on the spot now and then.
class Bouncer : public Component {
 public:
  /// The height and the seconds of a hop.
  float power = 7, duration = 0.3f;
  /// Seconds between hops, and at most before the first.
  float delay = 1.5f, startDelay = 1;
  /// `delay` is longer by up to this share of it.
  float randomness = 0;

  void OnEnable() override { StartRoutine(Co_Bounce()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Co_Bounce();
};

/// Wiggles by `_power` degrees every `_delay` seconds.
class ClickingObject : public Component {
 public:
  float _delay = 5, _duration = 0.6f, _power = 1.5f;

  void OnEnable() override { StartRoutine(Co_Wiggle()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Co_Wiggle();
};

/// Bobs its node about the local height 0, so it belongs on a picture and never on a body.
class FloatingObject : public Component {
 public:
  /// World units each way, and seconds for each radian.
  float RANGE = 0.1f, PERIOD = 0.3f;
  /// Keeps neighbours out of step.
  float random = 0;
  float time = 0;

  /// Bobs for a few seconds, also while disabled.
  Routine Co_Float();

  void Start() override;
  void Update() override;
};

/// Swells and shrinks about the scale that it starts with.
class IdleScaler : public Component {
 public:
  float range = 0.3f, period = 0.4f;
  float random = 0;
  Vec2 originScale;

  void Start() override;
  void Update() override;
};

/// Turns in steps.
class SimpleRotate : public Component {
 public:
  /// Game seconds between steps, and degrees clockwise for each.
  float interval = 0.05f, _rotate = -3;

  void OnEnable() override { StartRoutine(Co_Rotate()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Co_Rotate();
};

/// Scrolls the repeating picture of its node's renderer.
class OffsetScroller : public Component {
 public:
  /// Pictures a second.
  float _speed = 0.5f;
  Ref<Renderer> _renderer;
  Vec2 offset;

  void Awake() override { _renderer = node()->Get<Renderer>(); }
  void Update() override;
};

/// Lets a widget drift as the device is tilted. Without a tilt sensor it stays where it is.
class MoveByAccel : public Component {
 public:
  bool isX = false, isY = false;
  /// Interface pixels: set about the widget's place, and shifted by it at creation.
  float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  float speed = 0;
  Vec2 origin;
  float x = 0, y = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
