/*
 * Turns pointer events into presses, clicks and values. A press sets both `pressed_`, which drives
 * the look, and `may_click_`, which a click needs later; the setters report changes unless called
 * in their WithoutNotify form.
 */
#include "platform/controls.h"

#include "platform/frame_time.h"

namespace {

constexpr float kPressedScale = 0.93f;
constexpr double kSpringBackSeconds = 0.12;

}  // namespace

float Selectable::press_scale() const {
  if (transition == Transition::None) return 1;
  if (pressed_) return kPressedScale;
  // Evaluate stays at 1 once 0.12 seconds are over, so the spring needs no end of its own; real
  // time keeps it moving in a paused game.
  const auto progress = static_cast<float>((Time::real_now() - released_at_) / kSpringBackSeconds);
  return Mathf::Lerp(kPressedScale, 1.0f, Evaluate(Ease::OutBack, progress));
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Switching off forfeits a click under way, and switching on again does not bring it back.
  may_click_ = may_click_ && interactable;
}

void Selectable::OnDisable() {
  node()->rect()->parts.control = nullptr;
  pressed_ = may_click_ = false;
}

void Selectable::OnPointerDown(const PointerEvent&) { pressed_ = may_click_ = interactable_; }

void Selectable::OnPointerUp(const PointerEvent&) {
  // Only a press that was really held starts the spring.
  if (std::exchange(pressed_, false)) released_at_ = Time::real_now();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (may_click()) on_click();
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnWithoutNotify(on);
  on_value_changed(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  on_ = on;
  if (checkmark) checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (may_click()) SetOn(!on_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: a slider at 1 that is set to 1.5 reports nothing.
  if (value_ != before) on_value_changed(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Mathf::Clamp01(value);
  if (fill) fill->SetFill(value_);
  if (handle) handle->rect()->SetAnchors({value_, 0.5f}, {value_, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect box = node()->rect()->ScreenBox();
  // With a box from 100 to 300, a pointer at 150 gives 0.25; beyond the ends the value is clamped.
  if (interactable()) SetValue((event.position.x - box.x) / box.width);
}
