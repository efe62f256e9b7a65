#pragma once

#include "foundation/big_number.h"
#include "platform/render.h"

class Image;

/// The strip behind a health bar's fill that shows recent damage. It is hidden while it has none to show.
class HPBarFollower : public Component {
 public:
  /// Whole bars a second.
  static constexpr float SPEED = 0.9f;

  /// The fill has changed.
  void Notify();

  void Update() override;

 protected:
  virtual float goal() const = 0;
  virtual float value() const = 0;
  virtual void SetValue(float value) = 0;
};

class HPBarSpriteFollower : public HPBarFollower {
 public:
  /// The fill's node.
  Ref<Node> target;

 protected:
  float goal() const override { return target->local_scale().x; }
  float value() const override { return node()->local_scale().x; }
  void SetValue(float value) override;
};

class HPBarImageFollower : public HPBarFollower {
 public:
  /// The fill, and the image on its own node.
  Ref<Image> origin, me;

  void Awake() override;

 protected:
  float goal() const override;
  float value() const override;
  void SetValue(float value) override;
};

/// A health bar in the world.
class HPBarSprite : public Component {
 public:
  Ref<SpriteRenderer> fill;
  /// Its x scale is the share that is filled.
  Ref<Node> tr_fill;
  Ref<HPBarSpriteFollower> follower;

  void SetActive(bool isActive) { node()->SetActive(isActive); }
  void SetColor(Color color) { fill->SetColor(color); }
  void FillAmount(float val);
  void FillAmount(float cur, float max) { FillAmount(cur / max); }
  void FillAmount(int cur, int max) { FillAmount(static_cast<float>(cur), static_cast<float>(max)); }
  void FillAmount(BigNumber cur, BigNumber max) { FillAmount((cur / max).n); }
};

/// A health bar on the screen.
class HPBarImage : public Component {
 public:
  Ref<Image> bar;
  Ref<HPBarImageFollower> follower;

  void SetActive(bool isActive) { node()->SetActive(isActive); }
  void SetColor(Color color);
  void FillAmount(float ratio);
  /// Empty when either is negative; unchanged when `max` is 0.
  void FillAmount(float cur, float max);
};
