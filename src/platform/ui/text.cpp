/*
 * Shapes, fits and draws a text, doing the costly work late and once. Setters drop the shaping
 * through Changed; Shaped redoes it when next asked. Fit then wraps the shared layout to the
 * node's box and remembers that box in `fitted_to_`, so that drawing again at the same size is
 * cheap. Measure wraps the same layout for its own ends and therefore makes Fit start over.
 */
#include "platform/engine/systems.h"
#include "platform/problems.h"
#include "platform/render.h"
#include "platform/text/text_layout.h"
#include "platform/widgets.h"

namespace {

/// A box that was sized to its text must not count as too small through rounding.
constexpr float kTolerance = 0.5f;

// Names the node by its nearest ancestors, at most `steps` names in all: with 2, node c in a/b/c
// gives "b/c".
std::string Whereabouts(const Node& node, int steps) {
  return steps > 1 && node.parent() ? Whereabouts(*node.parent(), steps - 1) + "/" + node.name : node.name;
}

}  // namespace

Text::Text() = default;
Text::~Text() = default;

void Text::Changed() {
  is_shaped_ = false;
  UiSystem::OnTextChanged(*node());
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Changed();
}

void Text::SetFontSize(float size) {
  if (std::exchange(font_size_, size) != size) Changed();
}

void Text::SetStyle(Style style) {
  if (std::exchange(style_, style) != style) Changed();
}

TextLayout& Text::Shaped() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>();
  if (!std::exchange(is_shaped_, true)) {
    ++Widgets::work_done;
    layout_->Shape(text_, {font_size_, {}, style_ == Style::Bold, style_ == Style::Italic}, font);
    // No box is fitted yet, so the next Fit wraps the new shaping.
    fitted_to_ = {-1, -1};
  }
  return *layout_;
}

Vec2 Text::Measure(float width) const {
  const Vec2 size = Shaped().Wrap(wrap ? width + kTolerance : TextLayout::kUnbounded, 1, line_spacing);
  fitted_to_ = {-1, -1};
  // The tolerance helps the wrapping but must not make the answer wider than asked.
  return {std::min(size.x, width), size.y};
}

float Text::preferred_width() const { return Measure(TextLayout::kUnbounded).x; }
float Text::preferred_height() const { return Measure(RectTransform::Of(*node()).size().x).y; }

void Text::Fit() const {
  if (text_.empty()) return;
  // Must come before the comparison below, since shaping a changed text resets `fitted_to_`.
  TextLayout& layout = Shaped();
  const Vec2 box = node()->rect()->size(), room = box + Vec2{kTolerance, kTolerance};
  if (std::exchange(fitted_to_, box) == box) return;
  ++Widgets::work_done;

  bool fits = false;
  // From 22 down to a least size of 14 this tries 22, 21 and so on to 14, scaling one shaping
  // rather than shaping anew. Other kinds leave after one pass at full size. A word broken across
  // lines counts as not fitting.
  for (float size = font_size_; !fits; --size) {
    const Vec2 taken = layout.Wrap(wrap ? room.x : TextLayout::kUnbounded, size / font_size_, line_spacing);
    fits = taken.x <= room.x && taken.y <= room.y && !layout.broke_word();
    if (overflow != Overflow::Shrink || size - 1 < min_font_size) break;
  }
  if (overflow == Overflow::Ellipsis) layout.CutTo(room);
  // The other kinds hold what players wrote, which may be of any length and in any script.
  if (overflow != Overflow::Shrink) return;
  const auto report = [this](const char* problem) {
    Problems::Report(problem + Whereabouts(*node(), 5) + ": " + text_);
  };
  if (!fits) report("Text does not fit ");
  if (layout.lacks_letter()) report("No font has a letter of ");
}

Tween Text::Type(std::string text, float duration) {
  // Tags are not counted: with 10 shown characters, t = 0.55 shows 5. SetText ignores an equal
  // prefix, so frames between letters cost no shaping.
  const auto length = static_cast<float>(RichText::ShownLength(text));
  return Tweens::Custom(this, duration,
                        [this, text, length]() -> Tweens::Apply {
                          return [this, text, length](float t) {
                            SetText(RichText::Prefix(text, static_cast<int>(length * t)));
                          };
                        })
      .SetEase(Ease::Linear);
}

void Text::Draw(Batch& batch, const Affine& to_world, Color tint) {
  if (text_.empty() || color().a * fade_alpha() <= 0) return;
  // Also creates `layout_`, which the drawing below dereferences.
  Fit();
  const auto draw = [&](const Affine& place, Color shade) {
    layout_->Draw(batch, place, node()->rect()->box(), alignment_,
                  {color(), outline, static_cast<float>(Screen::height()) / kCanvasSize.y,
                   shade.WithAlpha(shade.a * fade_alpha())});
  };
  // Drawn first to lie behind. The offset is applied in the node's own space, so it turns and
  // scales with the text.
  if (shadow != Vec2{}) draw(to_world * Affine{.origin = shadow}, Colors::kBlack.WithAlpha(0.5f));
  draw(to_world, tint);
}
