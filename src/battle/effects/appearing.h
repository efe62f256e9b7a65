#pragma once

#include "platform/component.h"
#include "platform/tween.h"

/// Grows from nothing.
class ExpandOnEnable : public Component {
 public:
  float duration = 0.15f;

  void OnEnable() override;
};

/// Springs down to its size.
class ShrinkOnEnable : public Component {
 public:
  float duration = 0.3f, startingScale = 8;

  void OnEnable() override;
};

/// Snaps to its size, also while the game is paused, and then wobbles for `duration` game seconds.
class PopOnEnable : public Component {
 public:
  float delay = 0, duration = 0.07f, strength = 0.2f;
  /// Starts from nothing in place of three times its size.
  bool zeroStart = false;

  void OnEnable() override;
  void OnDisable() override;
};

/// Slides to the place that it was built at, stays for `waitTime`, and slides on. Positions are local.
class SlideInAndOut : public Component {
 public:
  Vec2 startPosition{10, 0}, endPosition{-10, 0}, originPosition;
  float delay = 0, inTime = 0.5f, waitTime = 2, outTime = 0.5f;
  Ease inEase = Ease::OutExpo, outEase = Ease::OutExpo;

  void Awake() override;
  void OnEnable() override { StartRoutine(Co_Slide()); }

 private:
  Routine Co_Slide();
};

class RandomRotationOnEnable2D : public Component {
 public:
  void OnEnable() override;
};
