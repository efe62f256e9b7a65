#pragma once

#include <array>
#include <string>

#include "platform/math.h"

struct Texture;

/// Pixels that one world unit takes on a 1280 × 720 screen. The user interface is laid out in these pixels.
inline constexpr float kPixelsPerUnit = 400;

/// A baked picture. Sprites live for the whole run, so plain pointers to them never dangle; null shows nothing.
struct Sprite {
  /// The last step of its resource path.
  std::string name;
  std::string path;
  /// In world units.
  Vec2 size;
  /// From (0, 0) at the bottom left to (1, 1).
  Vec2 pivot;
  /// Left, bottom, right and top of the nine slices, in interface pixels.
  Vec4 border;
  Texture* texture = nullptr;
  /// Texture coordinates of the bottom left and top right corners.
  Vec2 uv_min, uv_max;
  /// Every pixel is fully opaque, so that it may be drawn without blending.
  bool opaque = false;
  /// The middle of its nine slices shows nothing, nor does filtering carry anything into it.
  bool hollow = false;
  /// A convex polygon round all of it that shows, from (0, 0) at the bottom left to (1, 1), going round; drawing only
  /// this spares the rasteriser the clear pixels. It holds what filtering spreads when the sprite is drawn at down to
  /// a quarter of its baked size. None: the whole box.
  std::array<Vec2, 8> outline{};
  int outline_corners = 0;
  /// A tighter one, for down to half its baked size.
  std::array<Vec2, 8> sharp_outline{};
  int sharp_outline_corners = 0;
  /// Of the whole box, what each outline takes in, from 0 to 1.
  float outline_share = 1, sharp_outline_share = 1;
  /// Of a sprite that is not opaque all over, a rectangle from (0, 0) at the bottom left to (1, 1) in which it is, and
  /// so is all that filtering reads for it down to a quarter of its baked size: what lies under it there cannot be
  /// seen. Of no size where there is none.
  Rect core;
  /// The core holds while each pixel spans no more texels than this along either side: down to a quarter of the baked
  /// size, with a fifth to spare for the driver's own reckoning of the level.
  static constexpr float kCoreTexelsPerPixel = 3.2f;

  Vec2 pixel_size() const { return size * kPixelsPerUnit; }
  /// About the pivot, in world units.
  Rect bounds() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

enum class Shader {
  /// Tinted by the global light in the world; plain in the user interface.
  Lit,
  Unlit,
  /// Brightens what lies behind it.
  Additive,
  /// As `Lit`, and burns away with `dissolve_amount`.
  Dissolve,
  /// A pale, see-through blue apparition.
  Spirit,
  /// Draws a rounded box from the channels of a custom mesh.
  RoundedRect,
};

/// How one renderer draws. A plain value: assigning another material also resets the parameters.
struct Material {
  Shader shader = Shader::Lit;
  /// "_Add": added to the picture's colours. Its alpha has no effect.
  Color add = Colors::kBlack;
  /// "_HueShift", in degrees.
  float hue_shift = 0;
  /// "_DissolveAmount": 0 is whole and 1 is gone.
  float dissolve_amount = 0;
  /// The offset of "_MainTex", in whole pictures, for sprites baked to repeat.
  Vec2 main_tex_offset;
};
