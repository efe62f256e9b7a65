#pragma once

#include "platform/widgets.h"

/// Which way the image's fill amount cuts the shape.
enum class FillStyle { None, HorizontalForward, HorizontalBackwards, VerticalForward, VerticalBackwards };

/// The looks of a `RoundedRect`, with their defaults. Lengths are interface pixels.
struct RoundedRectLook {
  Color fillColor{1, 1, 1, 1}, borderColor{0, 0, 0, 1}, shadowColor{0, 0, 0, 0.5f};
  float borderThickness = 3;
  /// The corners' radius.
  float roundedValue = 10;
  float shadowBlur = 10;
  Vec2 shadowOffset{5, -5};
  /// How far the shadow reaches beyond the body with `manualShadowScale`; otherwise that is half the blur.
  float shadowScale = 10;
  bool enableShadow = false, enableBorder = true, manualShadowScale = false, applySpriteToBorder = false;
  FillStyle fillStyle = FillStyle::None;
};

/// A rounded rectangle with a border and a drop shadow, drawn by a shader at any size.
class RoundedRect : public Image, public RoundedRectLook {
 public:
  /// The body within `rect` after the fill's cut, and the matching part of the sprite.
  Rect GetVertexPositions(Rect rect) const;
  Rect GetUVValues() const;
  void DefaultValues();

  void Awake() override;
  bool PopulateMesh(UiMesh& mesh) const override;
  bool HitTest(Vec2 point) const override;
};
