#pragma once

#include <string>
#include <string_view>

#include "content/kit/theme.h"
#include "platform/controls.h"

enum class ButtonStyle { Plain, Light, Green, Gold, Red, Blue };

/// Builds widgets inside a recipe. A `Ui` is a cheap handle to one node with a box: makers add a child and return its
/// handle, the other members change this node and return it again, and it converts to a `Ref` to the node or to any
/// of its components:
///
///     item.txt_name = row.Label("txt_name").At(96, 12, 200, 30).Left();
///     item.btn_up = row.TextButton("btn_up", L("UP"), ButtonStyle::Green).At(320, 16, 88, 60).OnClick(item,
///     &Item::Btn_Up);
///
/// A new child fills its parent until it is placed. A widget is named after the field that holds it.
class Ui {
 public:
  explicit Ui(Node& node);
  /// Makes `node` the root of a canvas of its own, at one of the `Layer` orders.
  static Ui OnCanvas(Node& node, int layer);

  Node& node() const { return *node_; }
  RectTransform& rect() const { return *node_->rect(); }
  float width() const { return rect().size().x; }
  float height() const { return rect().size().y; }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return node_->Add<T>(std::forward<Args>(args)...);
  }
  template <class T>
  T& Get() const {
    return *Ref<T>(node_->Get<T>());
  }
  template <class T>
  operator Ref<T>() const {
    if constexpr (std::is_same_v<T, Node>) {
      return node_;
    } else {
      return &Get<T>();
    }
  }
  /// The descendant at a path of names.
  Ui operator[](std::string_view path) const { return Ui(*Ref<Node>(node_->Find(path))); }

  // Placing. Here y runs down, as on a sketch.

  /// By the top left corner within the parent.
  Ui At(float x, float y, float width, float height) const;
  /// Against a corner, an edge or the middle of the parent, `inset` away from it (from the middle: right and down).
  Ui Pin(Align where, Vec2 size, Vec2 inset = {}) const;
  /// Keeps the size that it has at the parent's middle: for what a layout group places.
  Ui Size(float width, float height) const { return Pin(Align::MiddleCenter, {width, height}); }
  Ui Fill(float inset = 0) const { return Fill({inset, inset, inset, inset}); }
  Ui Fill(Padding insets) const;
  /// Moves the point that it scales and grows about, from (0, 0) at the bottom left, and leaves the box in place.
  Ui Pivot(Vec2 pivot) const;

  // Changing.

  Ui Hidden() const;
  Ui Tint(Color color) const;
  Ui Left() const { return Aligned(Align::MiddleLeft); }
  Ui Right() const { return Aligned(Align::MiddleRight); }
  Ui Aligned(Align alignment) const;
  /// For a text that shrinks in place of wrapping.
  Ui OneLine() const;
  /// For a text that a player wrote: one line, cut with an ellipsis.
  Ui Clipped() const;
  /// Presses stop here and do nothing.
  Ui Blocking() const;
  /// Makes any node a button.
  Ui Clickable(Selectable::Transition transition = Selectable::Transition::Press) const;
  /// Makes the node a button if it is none yet.
  Ui OnClick(Action action) const;
  template <class Owner, class Base>
  Ui OnClick(Owner& owner, void (Base::*handler)()) const {
    return OnClick([&owner, handler] { (owner.*handler)(); });
  }

  // Laying out children.

  Ui Row(float spacing = Theme::kGap, Align alignment = Align::MiddleCenter, Padding padding = {}) const;
  Ui Column(float spacing = Theme::kGap, Align alignment = Align::UpperCenter, Padding padding = {}) const;
  Ui Grid(Vec2 cell, int columns, float spacing = Theme::kGap, Align alignment = Align::UpperCenter) const;
  /// Grows with its text or its laid-out children.
  Ui FitHeight() const;
  Ui FitBoth() const;
  /// In a row or column: a text that wraps at this width. And a child that the group leaves alone.
  Ui MaxWidth(float width) const;
  Ui OutOfLayout() const;

  // Making children.

  Ui Group(std::string name) const;
  /// A child that can be cloned, such as the first row of a list. What `recipe` captures must outlive the scene.
  Ui Clonable(std::string name, std::function<void(Ui)> recipe) const;
  /// A sprite stretched in nine slices, such as "UI/row", "UI/well" or "UI/plate".
  Ui Panel(std::string name, std::string_view sprite) const { return Group(std::move(name)).Skin(sprite); }
  /// A sprite kept in its proportions; without a path, one that the game sets.
  Ui Picture(std::string name, std::string_view sprite = {}) const;
  Ui Solid(std::string name, Color color) const;
  /// Centred white text with an ink outline.
  Ui Label(std::string name, std::string_view text = {}, float size = Theme::kText) const;
  /// Its caption is the child "Text".
  Ui TextButton(std::string name, std::string_view caption, ButtonStyle style = ButtonStyle::Plain) const;
  /// Its picture is the child "icon".
  Ui IconButton(std::string name, std::string_view sprite, ButtonStyle style = ButtonStyle::Plain) const;
  /// Gives this node itself a background: a sliced sprite, or the face of a button.
  Ui Skin(std::string_view sprite) const;
  Ui Skin(ButtonStyle style) const;

  /// Makes this node a bar and returns its fill. Labels added to the node afterwards lie over the fill.
  Ui BarFill(std::string name, Color color) const;
  /// A box with a tick, which is a `Toggle`.
  Ui CheckBox(std::string name) const;
  Ui SliderBar(std::string name) const;
  /// An `InputField`, whose hint is the child "Placeholder".
  Ui Entry(std::string name, std::string_view hint = {}) const;
  /// Makes this node a scroll view and returns its content, which grows with the `Column`, `Row` or `Grid` that it is
  /// given. The content of an upright list is `kScrollBar` narrower than the view.
  Ui Scrolling(std::string content_name, bool sideways = false) const;
  static constexpr float kScrollBar = 14;

 private:
  Node* node_;
};

/// A sprite of the scene; a missing one is reported.
const Sprite* SceneSprite(std::string_view path);

/// Registers a template whose root is a box that fills its parent.
void RegisterWidget(const std::string& path, std::function<void(Ui)> recipe);
/// Registers a template that brings its own canvas.
void RegisterOverlay(const std::string& path, int layer, std::function<void(Ui)> recipe);
