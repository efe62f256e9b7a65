#pragma once

#include <vector>

#include "platform/render.h"

class Image;

/// A row of frames for a sprite renderer or an image. Without frames it leaves the picture as it is.
template <class Picture>
class Flipbook : public Component {
 public:
  /// When unset, the one on its own node.
  Ref<Picture> ren;
  std::vector<const Sprite*> sprites;
  /// Game seconds for each frame.
  float delay = 0.25f;

  /// The frames change at the next step, the delay when it is next enabled.
  void SetSprites(std::vector<const Sprite*> new_sprites, float new_delay) {
    sprites = std::move(new_sprites);
    delay = new_delay;
  }

  /// Shows each frame in turn, and leaves the last one up.
  Routine Co_Once();

  void Awake() override;
  void OnDisable() override { StopAllRoutines(); }

 protected:
  Routine Co_Loop();
};

/// Cycles its frames for as long as it is enabled.
class SimpleAnimationLoop : public Flipbook<SpriteRenderer> {
 public:
  void OnEnable() override { StartRoutine(Co_Loop()); }
};

class SimpleAnimationLoopImage : public Flipbook<Image> {
 public:
  void OnEnable() override { StartRoutine(Co_Loop()); }
};

/// Plays its frames once whenever it is enabled, and hides its node.
class SimpleAnimationOneShot : public Flipbook<SpriteRenderer> {
 public:
  void OnEnable() override { StartRoutine(Co_PlayAndHide()); }

 private:
  Routine Co_PlayAndHide();
};

using AnimateAndHide = SimpleAnimationOneShot;

/// Cycles its frames, provided that it has `life` when it is enabled and after each round.
class AnimateAndSuicide : public Flipbook<SpriteRenderer> {
 public:
  float life = 5;

  void Init(float l) { life = l; }

  void OnEnable() override { StartRoutine(Co_Live()); }

 private:
  Routine Co_Live();
};
