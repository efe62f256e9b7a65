#pragma once

#include "platform/widgets.h"

/// The first scene: fades the maker's logo in, then loads the prologue.
class InitScene : public Component {
 public:
  Ref<Image> logo;

  void Awake() override { logo->CrossFadeAlpha(0, 0, true); }
  void Start() override;
};

/// Fixes the frame rate of a scene that has no game manager.
class SceneSetting : public Component {
 public:
  void Awake() override;
};
