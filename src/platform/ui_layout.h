#pragma once

#include "platform/node.h"

class Canvas;
class Graphic;
class Selectable;

/// The size of every canvas, in interface pixels.
inline constexpr Vec2 kCanvasSize{1280, 720};

enum class Align {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// How far along the free room an alignment puts things: 0 is left or top, 1 right or bottom.
constexpr Vec2 ShareOf(Align alignment) {
  return Vec2{static_cast<float>(static_cast<int>(alignment) % 3),
              static_cast<float>(static_cast<int>(alignment) / 3)} /
         2;
}

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Gives a node a box, in interface pixels with y up. The node's local position is the box's pivot, measured from the
/// parent's pivot. Setters take effect at once, also inside a recipe; the box follows its anchors when the parent's
/// box changes or the node gets another parent.
class RectTransform : public Component {
 public:
  /// The node's box, added when it has none: 100 × 100, with anchors and pivot at the centre.
  static RectTransform& Of(Node& node);

  /// Fractions of the parent's box. The setters keep `anchored_position` and `size_delta`.
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  /// The pivot's offset from its place between the anchors.
  Vec2 anchored_position() const;
  void SetAnchoredPosition(Vec2 position);
  /// How much larger the box is than the span between its anchors.
  Vec2 size_delta() const { return size_delta_; }
  void SetSizeDelta(Vec2 delta);

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  /// In the node's own space.
  Rect box() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  /// In screen pixels.
  Rect ScreenBox() const;

  /// Lays out this node and all below it now, in place of before the next picture or press.
  void RebuildLayout();

  /// The node's components that drawing and layout ask for all the time. Each enters itself.
  struct Parts {
    Graphic* graphic = nullptr;
    Selectable* control = nullptr;
    Canvas* canvas = nullptr;
    bool masks = false, has_renderer = false;
    /// Its size or its children's places are worked out by a group or a fitter.
    bool arranges = false;
  } parts;

 private:
  friend class BoxKeeper;

  Rect ParentBox() const;
  Vec2 AnchorPoint(Rect parent_box) const;
  void Reshape(Vec2 anchor_min, Vec2 anchor_max, Vec2 pivot, Vec2 size_delta, Rect old_parent_box);

  Vec2 anchor_min_{0.5f, 0.5f}, anchor_max_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100}, size_{100, 100};
};

/// The root of a tree of widgets. It makes its node a box of `kCanvasSize` in the middle of the screen, scaled to the
/// world units of the interface camera. Canvases draw over the world by rising `sorting_order`, each in tree order. A
/// canvas within another keeps its place in that tree and only draws at its own order.
class Canvas : public Component {
 public:
  explicit Canvas(int order = 0) : sorting_order(order) {}

  int sorting_order;
  /// When false, presses pass through all of it.
  bool takes_input = true;

  /// The world position, on any canvas, of a screen pixel, and back.
  static Vec2 ScreenToWorld(Vec2 screen);
  static Vec2 WorldToScreen(Vec2 world);
  /// The running ones, from the back to the front. Of equal orders the one enabled later is in front.
  static const std::vector<Canvas*>& InOrder();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Base of the components that work out sizes and places.
class Arranger : public Component {
 public:
  void OnEnable() override;
};

/// Lines up the active children in a row or a column, each at its preferred size. That is a `LayoutElement`'s, else
/// what a text or a nested group needs, else the size that the child has.
class LayoutGroup : public Arranger {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit LayoutGroup(Axis along) : axis(along) {}

  Axis axis;
  float spacing = 0;
  Padding padding;
  /// Makes every child as wide as a column, or as high as a row.
  bool stretch_across = false;

  Align alignment() const { return alignment_; }
  void SetAlignment(Align alignment);

 private:
  Align alignment_ = Align::UpperLeft;
};

/// Places the active children in cells of one size, left to right and then down.
class GridLayout : public Arranger {
 public:
  Vec2 cell{100, 100};
  Vec2 spacing;
  Padding padding;
  /// 0 for as many as fit.
  int columns = 0;
  Align alignment = Align::UpperLeft;
};

/// Overrides what a group or fitter takes for its node's size.
class LayoutElement : public Component {
 public:
  /// The group leaves this node alone.
  bool ignore_layout = false;
  /// Where above 0, a bound on the preferred size. A text wraps at the greatest width.
  Vec2 max_size;

  /// Negative on an axis for no opinion.
  Vec2 preferred_size() const { return preferred_size_; }
  void SetPreferredSize(Vec2 size);

 private:
  Vec2 preferred_size_{-1, -1};
};

/// Sizes its node to what the node's own group or text needs.
class ContentSizeFitter : public Arranger {
 public:
  ContentSizeFitter(bool width, bool height) : fit_width(width), fit_height(height) {}

  bool fit_width, fit_height;
};

/// Clips drawing and presses below it to its box. What lies wholly outside costs nothing to draw.
class RectMask : public Component {
 public:
  void OnEnable() override { RectTransform::Of(*node()).parts.masks = true; }
  void OnDisable() override { node()->rect()->parts.masks = false; }
};
