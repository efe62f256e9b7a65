#pragma once

#include "platform/render.h"

class Graphic;

/// Moves the alpha of its node's sprite between `MIN` and `MAX`, taking `PERIOD` seconds each way.
class FlickerSprite : public Component {
 public:
  float PERIOD = 1, MAX = 1, MIN = 0.5f;
  /// Keeps neighbours out of step.
  float random = 0;
  Ref<SpriteRenderer> ren;

  void Awake() override;
  void Update() override;
};

/// The same for its node's graphic, beginning after `DELAY`.
class FlickerUI : public Component {
 public:
  float PERIOD = 0.6f, MAX = 1, MIN = 0.4f, DELAY = 0;
  Ref<Graphic> img;

  void StartFlickering();
  /// Leaves the alpha where it is.
  void StopFlickering();
  /// For tuning: flickers frame by frame for some eight seconds, and logs every alpha.
  Routine Co_Trace();

  void Awake() override;
  void OnEnable() override { StartFlickering(); }

 private:
  Routine Co_Flicker();
};
