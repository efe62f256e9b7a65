#pragma once

#include <string>

#include "foundation/poolable_component.h"

class Camera;
class Canvas;
class Image;
class Text;

/// A pooled widget on the floating-text canvas that rises from a point of the world for a moment.
template <class T>
class Floater : public PoolableComponent<T> {
 public:
  Ref<Text> txt;
  /// World units a second; below 0 it sinks.
  float speed = 1;
  Ref<Canvas> canvas;
  Ref<Camera> cam;

  void Awake() override;
  void Update() override;

 protected:
  void Launch(const std::string& s, Vec2 pos);

 private:
  RoutineHandle hide_;
};

/// A number or a word over a fighter.
class FloatingText : public Floater<FloatingText> {
 public:
  /// `size` is in interface pixels. When all of the pool are showing it takes the oldest.
  static void Show(const std::string& s, Vec2 pos, Color color, int size, float speed);
};

/// An icon with a text.
class FloatingUI : public Floater<FloatingUI> {
 public:
  Ref<Image> icon;
  Vec2 pos_world;

  /// On a member that was taken with `Get`.
  void Show(const Sprite* spr, const std::string& s, Vec2 pos);
};

/// A text that slams in from `max` times its size whenever it is enabled, and then fades and hides.
class DamageTextTween : public Component {
 public:
  Ref<Text> txt;
  float max = 2;

  void OnEnable() override { StartRoutine(Co_Show()); }
  void OnDisable() override;

 private:
  Routine Co_Show();
};
