#pragma once

#include "platform/widgets.h"

/// Screen pixels.
struct PointerEvent {
  Vec2 position, delta;
};

/// Base of the components that hear the pointer. A press goes to every handler of the nearest node that has one, at or
/// above the graphic that was hit, and selects that node. A drag goes to the nearest node with a handler that takes
/// drags; when that is another node, the press is released without a click.
class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}
  /// Released over the node that was pressed.
  virtual void OnPointerClick(const PointerEvent& event) {}

  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}

  /// Every frame while its node is the selected one.
  virtual void OnUpdateSelected() {}
};

namespace Pointer {

/// The node that took the latest press; null when that hit no handler.
Node* selected();
/// The topmost graphic that takes presses at a screen pixel, and the node whose handlers would hear such a press.
Graphic* GraphicAt(Vec2 screen);
Node* ReceiverAt(Vec2 screen);

}  // namespace Pointer

/// Tells listeners of presses and drags on its node.
class PointerEvents : public PointerHandler {
 public:
  Event<> on_down, on_up, on_begin_drag, on_end_drag;

  void OnPointerDown(const PointerEvent& event) override { on_down(); }
  void OnPointerUp(const PointerEvent& event) override { on_up(); }
  void OnBeginDrag(const PointerEvent& event) override { on_begin_drag(); }
  void OnEndDrag(const PointerEvent& event) override { on_end_drag(); }
};

/// Base of the controls that can be switched off. One that is off still stops presses.
class Selectable : public PointerHandler {
 public:
  /// `Press` gives way under the finger. It is only drawn so: the node's own scale stays as it is.
  enum class Transition { None, Press };

  Transition transition = Transition::Press;
  /// While it is off, `face` is drawn with this sprite when there is one, and what lies on it is dimmed.
  Ref<Image> face;
  const Sprite* disabled_sprite = nullptr;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// The scale at which it is drawn just now.
  float press_scale() const;

  void OnEnable() override { RectTransform::Of(*node()).parts.control = this; }
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  /// It was on and active from the latest press until now.
  bool may_click() const { return may_click_; }

 private:
  bool interactable_ = true, pressed_ = false, may_click_ = false;
  double released_at_ = -1;
};

class Button : public Selectable {
 public:
  Event<> on_click;

  void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Selectable {
 public:
  /// Active exactly while it is on.
  Ref<Node> checkmark;
  Event<bool> on_value_changed;

  bool is_on() const { return on_; }
  /// A new value raises the event.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  void Awake() override { SetOnWithoutNotify(on_); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool on_ = false;
};

/// A value from 0 to 1 along the width of its box.
class Slider : public Selectable {
 public:
  Ref<Image> fill;
  Ref<Node> handle;
  Event<float> on_value_changed;

  float value() const { return value_; }
  /// A new value raises the event.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void Awake() override { SetValueWithoutNotify(value_); }
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  float value_ = 0;
};

/// Moves its content within a masked viewport, by dragging with inertia and by the wheel, in real time.
class ScrollRect : public PointerHandler {
 public:
  /// The content hangs from the viewport's top left corner by its own.
  Ref<RectTransform> viewport, content;
  bool horizontal = false, vertical = true;
  /// An optional thumb, sized and moved within its parent's box to show the part in view, and hidden when all is.
  Ref<RectTransform> thumb;

  /// 0 is the bottom end and 1 the top. Setting it lays the content out first.
  float vertical_position() const;
  void SetVerticalPosition(float position);
  /// Scrolls no farther than it takes to bring a node of the content into view.
  void ScrollTo(const Node& target);
  /// Positive notches go toward the beginning.
  void OnWheel(float notches);
  /// Keeps the content within its ends, and the thumb in step, after a size has changed.
  void Settle() { MoveBy({}); }

  void LateUpdate() override;
  void OnDisable() override;
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { velocity_ = {}; }
  void OnBeginDrag(const PointerEvent& event) override { dragging_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { dragging_ = false; }

 private:
  /// How far the content reaches beyond the viewport.
  Vec2 Slack() const;
  void MoveBy(Vec2 step);

  Vec2 velocity_, dragged_;
  bool dragging_ = false;
};

/// One line of plain text, typed, pasted or composed with an input method. A tap gives it the focus.
class InputField : public Selectable {
 public:
  /// `label` stands under a mask, and slides to keep the caret in view.
  Ref<Text> label, placeholder;
  /// In characters.
  int character_limit = 500;
  Event<const std::string&> on_value_changed, on_end_edit;
  /// The enter key, after `on_end_edit`.
  Event<> on_submit;
  Event<bool> on_focus_changed;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  bool focused() const { return focused_; }
  void Focus();

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void Blur();
  void Edit();
  /// Puts in at the caret as much as there is room for.
  void Insert(std::string_view typed);
  void Store(std::u32string_view letters, size_t caret);
  void Show();

  std::string text_, shown_composition_;
  /// In characters.
  size_t caret_ = 0;
  Ref<Image> caret_bar_;
  bool focused_ = false;
};
