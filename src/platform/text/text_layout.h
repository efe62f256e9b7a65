#pragma once

#include <string>
#include <vector>

#include "platform/text/glyph_page.h"
#include "platform/text/rich_text.h"
#include "platform/ui_layout.h"

class Batch;

/// One rich text as glyphs in lines: shaped once, wrapped as often as its room changes, and drawn every picture.
class TextLayout {
 public:
  static constexpr float kUnbounded = 1e6f;

  struct Paint {
    Color color, outline;
    /// Screen pixels to a unit of the layout, when nothing scales it.
    float pixels_per_unit = 1;
    /// Multiplied with every colour, also those of tags.
    Color tint;
  };

  void Shape(std::string_view text, const TextStyle& base, std::string_view font = {});
  /// Breaks it into lines no wider than `width`, with every size multiplied by `scale`. Returns the room it takes.
  Vec2 Wrap(float width, float scale, float line_spacing = 1);
  /// Drops what lies outside `room` after wrapping, and ends the rest with an ellipsis.
  void CutTo(Vec2 room);
  void Draw(Batch& batch, const Affine& to_world, Rect box, Align alignment, const Paint& paint);

  /// The last `Wrap` had to break a word that was wider than a line.
  bool broke_word() const { return broke_word_; }
  /// It has a letter that no font has.
  bool lacks_letter() const { return lacks_letter_; }

 private:
  struct Glyph {
    Font* font;
    unsigned index;
    /// Into the styled text.
    size_t letter;
    /// In units, before the scale of `Wrap`.
    float advance;
    Vec2 offset;
  };
  struct Line {
    size_t begin, end;
    float width, top, font_size;
    bool is_cut = false;
  };
  /// A glyph as drawn, from the left end of its line and the top of the text.
  struct Quad {
    GlyphPage::Entry entry;
    size_t line;
    const TextStyle* style;
    float baseline;
    bool is_outline;
  };

  bool MayBreakBefore(size_t glyph);
  void AddLine(size_t begin, size_t end, float line_spacing);
  void MakeQuads(const Paint& paint);

  StyledText text_;
  TextStyle base_;
  std::vector<Glyph> glyphs_;
  /// By letter; found only for a text that needs wrapping.
  std::vector<bool> breaks_;
  std::vector<Line> lines_;
  float scale_ = 1;
  Vec2 size_;
  bool broke_word_ = false, lacks_letter_ = false;

  std::vector<Quad> quads_;
  /// What the quads were made for; a generation of 0 when there are none.
  uint64_t quads_generation_ = 0;
  float quads_pixels_per_unit_ = 0;
};
