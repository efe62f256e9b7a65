#pragma once

#include "platform/node.h"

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
  Vec2 anchor_min() const;
  Vec2 anchor_max() const;
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const;
  void SetPivot(Vec2 pivot);

  /// The pivot's offset from its place between the anchors.
  Vec2 anchored_position() const;
  void SetAnchoredPosition(Vec2 position);
  /// How much larger the box is than the span between its anchors.
  Vec2 size_delta() const;
  void SetSizeDelta(Vec2 delta);

  Vec2 size() const;
  void SetSize(Vec2 size);
  /// In the node's own space.
  Rect box() const;
  /// In screen pixels.
  Rect ScreenBox() const;

  /// Lays out this node and all below it now, in place of before the next picture or press.
  void RebuildLayout();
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
};

/// Lines up the active children in a row or a column, each at its preferred size. That is a `LayoutElement`'s, else
/// what a text or a nested group needs, else the size that the child has.
class LayoutGroup : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit LayoutGroup(Axis along) : axis(along) {}

  Axis axis;
  float spacing = 0;
  Padding padding;
  /// Makes every child as wide as a column, or as high as a row.
  bool stretch_across = false;

  Align alignment() const;
  void SetAlignment(Align alignment);
};

/// Places the active children in cells of one size, left to right and then down.
class GridLayout : public Component {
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
  /// Its share of the room left over along a group's axis.
  float flexible = 0;
  /// Where above 0, bounds on the preferred size. A text wraps at the greatest width.
  Vec2 min_size, max_size;

  /// Negative on an axis for no opinion.
  Vec2 preferred_size() const;
  void SetPreferredSize(Vec2 size);
};

/// Sizes its node to what the node's own group or text needs.
class ContentSizeFitter : public Component {
 public:
  ContentSizeFitter(bool width, bool height) : fit_width(width), fit_height(height) {}

  bool fit_width, fit_height;
};

/// Clips drawing and presses below it to its box. What lies wholly outside costs nothing to draw.
class RectMask : public Component {};
