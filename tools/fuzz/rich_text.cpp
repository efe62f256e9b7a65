// Any bytes can be laid out as a text, and a stranger's text cannot bring tags of its own.

#include "platform/text/text_layout.h"
#include "platform/widgets.h"
#include "tools/fuzz/harness.h"

std::vector<std::string> Fuzz::SetUp() {
  return {"<color=cyan>Stage <b>12</b></color>\n<size=30><i>cleared</i></size> <color=#ffcc0080>x5</color>",
          "<b>보스를 <size=12>물리쳤습니다</size></b> ボスを倒した! <unknown> <i>e\u0301 \U0001F600"};
}

void Fuzz::Try(std::string_view input) {
  TextLayout layout;
  layout.Shape(input, {});
  for (const float width : {TextLayout::kUnbounded, 120.0f, 0.0f}) {
    const Vec2 size = layout.Wrap(width, 1);
    Expect(std::isfinite(size.x) && std::isfinite(size.y), "a text has a size");
    layout.CutTo({width, 40});
  }

  const int half = RichText::ShownLength(input) / 2;
  ParseRichText(RichText::Prefix(input, half), {});

  const StyledText quoted = ParseRichText("<b>" + RichText::Escape(input) + "</b>", {});
  for (const TextStyle& style : quoted.styles) Expect(style == TextStyle{.bold = true}, "escaped text has no tags");
}
