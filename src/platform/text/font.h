#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math.h"

struct FT_FaceRec_;
struct hb_font_t;

/// An installed typeface, opened when it is first asked for a letter. Lengths are fractions of the font size.
class Font {
 public:
  struct Glyph {
    unsigned index;
    /// The first of the letters that it stands for.
    unsigned letter;
    float advance;
    Vec2 offset;
  };

  /// The first font of the chain that has the letter, or of `preferred` and the chain; null when none has.
  static Font* For(char32_t letter, std::string_view preferred);
  /// The one that draws the empty box for a letter that no font has.
  static Font& Last();

  /// `scale` and `lift` make its letters look as large as the first font's, and stand on the same line.
  Font(const char* file, float scale, float lift) : scale(scale), lift(lift), file_(file) {}

  std::vector<Glyph> Shape(std::u32string_view letters);
  FT_FaceRec_* face();

  const float scale, lift;

 private:
  bool Has(char32_t letter);

  const char* file_;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  bool opened_ = false;
  std::unordered_map<char32_t, bool> has_;
};
