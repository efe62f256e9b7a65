#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

struct TextStyle {
  float size = 22;
  /// None for the widget's own.
  std::optional<Color> color;
  bool bold = false, italic = false;

  bool operator==(const TextStyle&) const = default;
};

/// A rich text with its tags taken out.
struct StyledText {
  std::u32string letters;
  /// One for each letter.
  std::vector<TextStyle> styles;
};

StyledText ParseRichText(std::string_view text, const TextStyle& base);
