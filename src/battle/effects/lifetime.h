#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"

class Graphic;

// Components that end their own node. Times are game seconds.

/// Destroys its node once the node's sprite animation has played through.
class AutoDestroyAnimation : public Component {
 public:
  void Start() override;
};

/// Destroys its node after the duration of the node's particle system.
class AutoDestroyParticle : public Component {
 public:
  void Start() override;
};

/// Hides its node some time after it was last enabled.
class HidingTimer : public Component {
 public:
  void Hide();

  void OnEnable() override;
  void OnDisable() override { CancelInvokes(); }

 protected:
  virtual float seconds() const = 0;
};

/// Waits for the duration of the node's particle system.
class AutoHideParticle : public HidingTimer {
 protected:
  float seconds() const override;
};

class HideTimer : public HidingTimer {
 public:
  float TIME = 3;

 protected:
  float seconds() const override { return TIME; }
};

class InactiveTimer : public HidingTimer {
 public:
  /// Counts as it stands at creation.
  float wait = 3.5f;
  Wait w_wait;

  void Awake() override { w_wait = {wait}; }

 protected:
  float seconds() const override { return w_wait.seconds; }
};

/// Shows a graphic for `wait`, fades it over `dur` real seconds, and hides its node.
class InactivateFadeOut : public Component {
 public:
  /// When unset, the one on its own node.
  Ref<Graphic> graphic;
  float wait = 2, dur = 1;
  /// These three are taken at creation.
  Color color;
  Wait w_wait, w_dur;

  void Awake() override;
  void OnEnable() override;

 private:
  Routine Co_FadeOut();
};

class SimpleDestroy : public Component {
 public:
  float wait = 1;

  void DestroySelf();

  void OnEnable() override { DestroySelf(); }
};

/// Lives for `LIFE`, then shrinks away over `SHRINK_TIME` and is destroyed.
class ShrinkDestroy : public Component {
 public:
  float LIFE = 0, SHRINK_TIME = 0;
  float passed = 0;
  bool isShrinking = false;

  void Update() override;
};

/// Hides its node in the development mode.
class SetInactiveInEditor : public Component {
 public:
  void Start() override;
};

/// Leaves an object of one of the shared pools where its node was hidden.
class LoadPoolingObjOnHide : public Component {
 public:
  std::string objectKey;

  void OnDisable() override;
};
