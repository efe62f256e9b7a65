#include "platform/controls.h"
#include "platform/frame_time.h"
#include "platform/input.h"
#include "platform/utf8.h"

namespace {

constexpr float kCaretWidth = 2;
constexpr uint64_t kBlinkFrames = 32;

Ref<InputField> focused_field;

}  // namespace

void InputField::Awake() {
  caret_bar_ = &label->node()->parent()->AddChild("caret").Add<Image>();
  RectTransform& bar = RectTransform::Of(*caret_bar_->node());
  bar.SetAnchors({0, 0.5f}, {0, 0.5f});
  bar.SetSizeDelta({kCaretWidth, label->font_size() * 1.15f});
  Show();
}

void InputField::SetText(std::string_view text) {
  std::u32string letters = Utf8::Decode(text);
  std::erase_if(letters, [](char32_t letter) { return letter < U' ' || letter == 0x7F; });
  if (character_limit > 0) letters.resize(std::min<size_t>(letters.size(), character_limit));
  caret_ = letters.size();
  const bool changed = std::exchange(text_, Utf8::Encode(letters)) != Utf8::Encode(letters);
  Show();
  if (changed) on_value_changed(text_);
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
  if (!std::exchange(focused_, false)) return;
  // What the input method was still composing counts as typed: a Korean name would otherwise lose its last syllable.
  const std::string unfinished = std::exchange(shown_composition_, {});
  Input::StopTextEntry();
  SetText(text_ + unfinished);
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
  Edit();
  if (Input::pointer_pressed() && Pointer::selected() != node()) return Blur();
  if (Input::ConsumeKey(Key::Enter)) {
    Blur();
    on_submit();
    return Focus();
  }
  caret_bar_->node()->SetActive(Time::frame() / kBlinkFrames % 2 == 0);
  Input::StartTextEntry(caret_bar_->node()->rect()->ScreenBox());
}

void InputField::Edit() {
  const std::u32string letters = Utf8::Decode(text_);
  std::u32string before = letters.substr(0, caret_) + Utf8::Decode(Input::typed_text()), after = letters.substr(caret_);
  if (Input::ConsumeKey(Key::Backspace) && !before.empty()) before.pop_back();
  if (Input::ConsumeKey(Key::Delete)) after.erase(0, 1);
  size_t caret = before.size();
  if (Input::ConsumeKey(Key::Left) && caret > 0) --caret;
  if (Input::ConsumeKey(Key::Right)) ++caret;
  if (Input::ConsumeKey(Key::Home)) caret = 0;
  if (Input::ConsumeKey(Key::End)) caret = SIZE_MAX;
  if (before + after == letters && caret == caret_ && shown_composition_ == Input::composition()) return;

  shown_composition_ = Input::composition();
  SetText(Utf8::Encode(before + after));
  caret_ = std::min(caret, caret_);
  Show();
}

void InputField::Show() {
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

  const float slide = std::min(0.0f, label->node()->rect()->size().x - caret_x - 2 * kCaretWidth);
  label->node()->rect()->SetAnchoredPosition({slide, 0});
  caret_bar_->node()->rect()->SetAnchoredPosition({caret_x + slide + kCaretWidth, 0});
  caret_bar_->node()->SetActive(focused_);
  if (placeholder) placeholder->node()->SetActive(label->text().empty());
}
