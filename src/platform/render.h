#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/sprite.h"

class Batch;

/// The picture that the game fills, in pixels from its bottom left. It is always 16:9.
namespace Screen {

int width();
int height();

struct Pixels {
  int width = 0, height = 0;
  /// Three bytes a pixel, top row first.
  std::vector<uint8_t> rgb;
};

/// Draws the screen as it stands and reads it back.
Pixels Capture();
bool SavePng(const Pixels& pixels, const std::string& file);

/// Pictures drawn since launch, and the draw calls of the last one.
uint64_t pictures_drawn();
int draw_calls();
/// About how many pixels the last picture shaded, counting a pixel once for each layer drawn over it.
double pixels_shaded();

}  // namespace Screen

/// An orthographic camera. The world is drawn through the first running one that is not `is_ui`.
class Camera : public Component {
 public:
  /// Half the height of the view, in world units.
  float size = 0.9f;
  /// Stands at the origin and only converts points: canvases are always drawn as such a camera of size 0.9 sees them.
  bool is_ui = false;
  /// Kept for the camera controls; the projection is always orthographic.
  bool orthographic = true;
  float field_of_view = 60;
  /// The part of the screen that it fills, from 0 to 1. The rest is black.
  Rect viewport{0, 0, 1, 1};

  static Camera* main();

  Vec2 pixel_size() const;
  float aspect() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 ScreenToViewport(Vec2 screen) const;
  /// From the world to the square from -1 to 1, and the screen pixels that this square fills.
  Affine ToView() const;
  Rect PixelBox() const;

  void OnEnable() override;
  void OnDisable() override;
};

/// Base of what is drawn in the world: by rising `sorting_order`, then in the order of creation. One that stands under
/// a canvas is drawn with that canvas instead, in tree order.
class Renderer : public Component {
 public:
  int sorting_order = 0;
  Material material;

  virtual void Draw(Batch& batch) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WorldDrawing;

  static inline uint64_t made_so_far_ = 0;
  uint64_t birth_ = made_so_far_++;
};

class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// In world units.
  Rect bounds() const;

  void Draw(Batch& batch) const override;

 private:
  const Sprite* sprite_ = nullptr;
  Color color_;
};

/// A ribbon along the way that its node has come.
class TrailRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  /// Game seconds for which a point lasts.
  float time = 0.2f;
  /// World units, at the node and at the tail.
  float start_width = 0.03f, end_width = 0;
  Color start_color, end_color{1, 1, 1, 0};

  void Clear() { points_.clear(); }

  void LateUpdate() override;
  void Draw(Batch& batch) const override;

 private:
  struct Point {
    Vec2 position;
    double born;
  };

  /// The oldest first.
  std::vector<Point> points_;
};

/// The global light tints every lit material, by `intensity` of the way from white to its colour. Any other light
/// glows at its node: in the shape of its cookie, or without one as a soft disc of `radius` world units.
class Light2D : public Renderer {
 public:
  bool is_global = false;
  Color color;
  float intensity = 0.35f;
  const Sprite* cookie = nullptr;
  float radius = 0.2f;

  /// What lit materials are multiplied by.
  static Color ambient();

  void OnEnable() override;
  void Draw(Batch& batch) const override;

 private:
  static inline Ref<Light2D> global_;
};
