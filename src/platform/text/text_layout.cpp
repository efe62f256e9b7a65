/*
 * Turns rich text into glyphs and breaks them into lines that fit a width. Shape picks the fonts
 * and places glyphs at unscaled lengths, Wrap makes the lines at a given scale, and CutTo shortens
 * them to the room there is. They run in this order, but Wrap can be repeated at another scale
 * without Shape. Lines are ranges of glyphs_, and each glyph knows its letter, which leads to its
 * style and its break.
 */
#include "platform/text/text_layout.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include "platform/text/font.h"

namespace {

/// In font sizes.
constexpr float kLineHeight = 1.2f;

bool IsHangul(char32_t letter) { return letter >= 0xAC00 && letter <= 0xD7A3; }

std::vector<bool> FindBreaks(const std::u32string& letters) {
  std::u16string units;
  // ICU counts in UTF-16 units, so each unit is mapped to its letter; a letter above 0xFFFF takes
  // two units.
  std::vector<size_t> letter_at;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] > 0xFFFF) units += U16_LEAD(letters[i]);
    units += letters[i] > 0xFFFF ? U16_TRAIL(letters[i]) : static_cast<char16_t>(letters[i]);
    letter_at.resize(units.size(), i);
  }
  std::vector<bool> breaks(letters.size());
  UErrorCode status = U_ZERO_ERROR;
  static UBreakIterator* const finder = ubrk_open(UBRK_LINE, "en", nullptr, 0, &status);
  if (!finder) return breaks;
  ubrk_setText(finder, units.data(), static_cast<int>(units.size()), &status);
  for (int at = ubrk_next(finder); at != UBRK_DONE && at < std::ssize(units); at = ubrk_next(finder)) {
    // Korean is written with spaces, and reads badly when broken anywhere else.
    const char32_t before = letters[letter_at[at] - 1], after = letters[letter_at[at]];
    breaks[letter_at[at]] = before == U' ' || !(IsHangul(before) || IsHangul(after));
  }
  return breaks;
}

}  // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& base, std::string_view font_name) {
  text_ = ParseRichText(text, base);
  base_ = base;
  glyphs_.clear();
  breaks_.clear();
  lacks_letter_ = false;
  const std::u32string& letters = text_.letters;
  const auto font_at = [&](size_t i) {
    Font* font = Font::For(letters[i] == U'\n' ? U' ' : letters[i], font_name);
    lacks_letter_ = lacks_letter_ || !font;
    return font ? font : &Font::Last();
  };
  for (size_t begin = 0, end = 0; begin < letters.size(); begin = end) {
    Font* font = font_at(begin);
    const TextStyle& style = text_.styles[begin];
    // A run goes on while font and style stay the same. Shape counts letters from the start of the
    // run, hence begin is added below.
    for (end = begin + 1; end < letters.size() && font_at(end) == font && text_.styles[end] == style;) ++end;
    for (const Font::Glyph& glyph : font->Shape(std::u32string_view(letters).substr(begin, end - begin))) {
      glyphs_.push_back(
          {font, glyph.index, begin + glyph.letter, glyph.advance * style.size, glyph.offset * style.size});
    }
  }
}

bool TextLayout::MayBreakBefore(size_t glyph) {
  // Worked out only once a line proves too wide, and kept until the next Shape.
  if (breaks_.empty()) breaks_ = FindBreaks(text_.letters);
  return breaks_[glyphs_[glyph].letter];
}

void TextLayout::AddLine(size_t begin, size_t end, float line_spacing) {
  while (end > begin && text_.letters[glyphs_[end - 1].letter] == U' ') --end;
  // An empty line still takes up height, that of the base size.
  Line line{begin, end, 0, size_.y, begin == end ? base_.size * scale_ : 0};
  for (size_t i = begin; i < end; ++i) {
    line.width += glyphs_[i].advance * scale_;
    line.font_size = std::max(line.font_size, text_.styles[glyphs_[i].letter].size * scale_);
  }
  // Extra spacing goes above each line but the first: size 20 at a spacing of 1.5 adds 20 * 1.2 *
  // 0.5 = 12.
  if (!lines_.empty()) line.top += line.font_size * kLineHeight * (line_spacing - 1);
  size_ = {std::max(size_.x, line.width), line.top + line.font_size * kLineHeight};
  lines_.push_back(line);
}

Vec2 TextLayout::Wrap(float width, float scale, float line_spacing) {
  scale_ = scale;
  size_ = {};
  lines_.clear();
  broke_word_ = false;
  // BeginPicture raises the generation above 0 when it makes the first page, so 0 has the next
  // Draw make its quads again.
  quads_generation_ = 0;
  size_t begin = 0;
  float pen = 0;
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const char32_t letter = text_.letters[glyphs_[i].letter];
    pen += glyphs_[i].advance * scale;
    if (letter == U'\n') {
      AddLine(std::exchange(begin, i + 1), i, line_spacing);
      pen = 0;
    } else if (pen > width && letter != U' ' && i > begin) {
      // Goes back from the glyph that no longer fits to the nearest break. With none, the word is
      // cut before that glyph; as i is past begin, each such line keeps at least one glyph, even
      // at width 0.
      size_t end = i;
      while (end > begin && !MayBreakBefore(end)) --end;
      if (end == begin) {
        broke_word_ = true;
        end = i;
      }
      AddLine(std::exchange(begin, end), end, line_spacing);
      pen = 0;
      // The glyphs moved to the next line are measured again from its start.
      i = end - 1;
    }
  }
  if (begin < glyphs_.size()) AddLine(begin, glyphs_.size(), line_spacing);
  return size_;
}

void TextLayout::CutTo(Vec2 room) {
  // The first line stays even if it is too high. With three lines of height 24 and room for 50,
  // the third goes and the second gets the dots.
  while (lines_.size() > 1 && lines_.back().top + lines_.back().font_size * kLineHeight > room.y) {
    size_.y = lines_.back().top;
    lines_.pop_back();
    lines_.back().is_cut = true;
  }
  for (Line& line : lines_) {
    if (!line.is_cut && line.width <= room.x) continue;
    // An ellipsis is about as wide as the font is high.
    line.is_cut = true;
    // Room for the dots is added first: a line of 100 at size 20 counts as 120, and glyphs are
    // then taken off its end until it fits.
    line.width += line.font_size;
    while (line.end > line.begin && line.width > room.x) line.width -= glyphs_[--line.end].advance * scale_;
  }
  size_.x = std::min(size_.x, room.x);
}
