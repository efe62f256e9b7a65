/*
 * Runs a one-line text entry with a caret, a composing input method and a label that slides to
 * keep the caret in view. Typed text, editing keys and SetText all end in Store, which redraws
 * through Show and then reports a change. The text is kept as UTF-8 but edited as decoded letters,
 * so caret_ counts letters and not bytes. Update polls the input while the field is focused, and
 * Focus blurs the field that focused_field points to before taking over.
 */
#include "platform/controls.h"
#include "platform/frame_time.h"
#include "platform/input.h"
#include "platform/utf8.h"

namespace {

constexpr float kCaretWidth = 2;
constexpr uint64_t kBlinkFrames = 32;

Ref<InputField> focused_field;

// The min keeps the unsigned subtraction from wrapping: limit 10 with 12 used gives 0. A limit of
// 0 or less means no limit.
size_t RoomLeft(int limit, size_t used) { return limit > 0 ? limit - std::min<size_t>(used, limit) : SIZE_MAX; }

/// At most `room` letters, without line breaks and other control codes.
std::u32string Typable(std::string_view text, size_t room) {
  std::u32string letters = Utf8::Decode(text);
  // Erasing before the cut keeps dropped codes from using up room: "a\nbc" with room 2 gives "ab".
  std::erase_if(letters, [](char32_t letter) { return letter < U' ' || (letter >= 0x7F && letter < 0xA0); });
  return letters.substr(0, room);
}

}  // namespace

void InputField::Awake() {
  caret_bar_ = &label->node()->parent()->AddChild("caret").Add<Image>();
  RectTransform& bar = RectTransform::Of(*caret_bar_->node());
  bar.SetAnchors({0, 0.5f}, {0, 0.5f});
  bar.SetSizeDelta({kCaretWidth, label->font_size() * 1.15f});
  Show();
}

void InputField::SetText(std::string_view text) {
  const std::u32string letters = Typable(text, RoomLeft(character_limit, 0));
  Store(letters, letters.size());
}

void InputField::Insert(std::string_view typed) {
  std::u32string letters = Utf8::Decode(text_);
  const std::u32string added = Typable(typed, RoomLeft(character_limit, letters.size()));
  // caret_ must not exceed the letter count, or insert throws.
  Store(letters.insert(caret_, added), caret_ + added.size());
}

void InputField::Store(std::u32string_view letters, size_t caret) {
  caret_ = caret;
  const std::string before = std::exchange(text_, Utf8::Encode(letters));
  Show();
  // Moving only the caret redraws but reports nothing.
  if (text_ != before) on_value_changed(text_);
}

void InputField::Focus() {
  if (focused_ || !running() || !interactable()) return;
  if (focused_field) focused_field->Blur();
  focused_field = this;
  focused_ = true;
  caret_ = Utf8::Decode(text_).size();
  Show();
  on_focus_changed(true);
}

void InputField::Blur() {
  // The exchange makes a repeated call harmless, such as OnDisable on an unfocused field, so
  // on_end_edit fires once per focus.
  if (!std::exchange(focused_, false)) return;
  // What the input method was still composing counts as typed: a Korean name would otherwise lose its last syllable.
  const std::string unfinished = std::exchange(shown_composition_, {});
  Input::StopTextEntry();
  // Needed even when nothing was being composed: the Show it leads to hides the caret, as focused_
  // is already false.
  Insert(unfinished);
  on_end_edit(text_);
  on_focus_changed(false);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

void InputField::OnPointerDown(const PointerEvent&) { Focus(); }

void InputField::Update() {
  if (!focused_) return;
  if (!interactable()) return Blur();
  // Runs before the checks that may blur, so letters typed in the same frame as Enter are kept.
  Edit();
  if (Input::pointer_pressed() && Pointer::selected() != node()) return Blur();
  if (Input::ConsumeKey(Key::Enter)) {
    Blur();
    on_submit();
    return Focus();
  }
  // Frames 0 to 31 show the caret and 32 to 63 hide it.
  caret_bar_->node()->SetActive(Time::frame() / kBlinkFrames % 2 == 0);
  Input::StartTextEntry(caret_bar_->node()->rect()->ScreenBox());
}

void InputField::Edit() {
  const bool is_composed_anew = std::exchange(shown_composition_, Input::composition()) != Input::composition();
  // A changed composition calls Insert even with nothing typed, because that redraws the label.
  if (is_composed_anew || !Input::typed_text().empty()) Insert(Input::typed_text());

  std::u32string letters = Utf8::Decode(text_);
  const size_t length = letters.size();
  size_t caret = caret_;
  if (Input::ConsumeKey(Key::Backspace) && caret > 0) letters.erase(--caret, 1);
  // Erasing at the very end is allowed and removes nothing.
  if (Input::ConsumeKey(Key::Delete)) letters.erase(caret, 1);
  if (Input::ConsumeKey(Key::Left) && caret > 0) --caret;
  if (Input::ConsumeKey(Key::Right) && caret < letters.size()) ++caret;
  if (Input::ConsumeKey(Key::Home)) caret = 0;
  if (Input::ConsumeKey(Key::End)) caret = letters.size();
  if (letters.size() != length || caret != caret_) Store(letters, caret);
}

void InputField::Show() {
  // Text set before Awake is only stored; the Show in Awake draws it.
  if (!caret_bar_) return;
  const std::u32string letters = Utf8::Decode(text_);
  std::string shown = RichText::Escape(Utf8::Encode(letters.substr(0, caret_)));
  if (!shown_composition_.empty()) shown += "<color=yellow>" + RichText::Escape(shown_composition_) + "</color>";
  // A mark after the text makes its trailing blanks count.
  label->SetText("|");
  const float mark = focused_ ? label->preferred_width() : 0;
  label->SetText(shown + "|");
  const float caret_x = focused_ ? label->preferred_width() - mark : 0;
  label->SetText(shown + RichText::Escape(Utf8::Encode(letters.substr(caret_))));

  // With a width of 100 and the caret at 130, slide is 100 - 130 - 4 = -34, which puts the bar at
  // 130 - 34 + 2 = 98.
  const float slide = std::min(0.0f, label->node()->rect()->size().x - caret_x - 2 * kCaretWidth);
  label->node()->rect()->SetAnchoredPosition({slide, 0});
  caret_bar_->node()->rect()->SetAnchoredPosition({caret_x + slide + kCaretWidth, 0});
  caret_bar_->node()->SetActive(focused_);
  // Asks the label and not text_, so letters still being composed hide the placeholder too.
  if (placeholder) placeholder->node()->SetActive(label->text().empty());
}
