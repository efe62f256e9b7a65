/*
 * Turns laid-out lines into textured boxes and adds them to a batch. Draw places the text in its
 * box and skips it when out of sight. MakeQuads gathers the letters from GlyphPage, and its quads
 * are kept until the page starts afresh, the pixels per unit change or the text is wrapped again.
 * They are relative to the top left of the text, with y up, and point into text_.styles, so after
 * Shape a Wrap must come before the next Draw.
 */
#include "platform/render/batch.h"
#include "platform/text/font.h"
#include "platform/text/text_layout.h"

namespace {

/// In font sizes: from the top of a line to its baseline, and the widths of the outline and of boldness.
constexpr float kBaseline = 0.93f;
constexpr float kOutline = 0.105f;
constexpr float kBoldness = 0.015f;
constexpr float kSlant = 0.2f;
constexpr int kLargestPixelSize = 200;

}  // namespace

void TextLayout::MakeQuads(const Paint& paint) {
  quads_.clear();
  quads_generation_ = GlyphPage::generation();
  quads_pixels_per_unit_ = paint.pixels_per_unit;
  // All outlines come first, so that none lies over a neighbouring letter.
  for (const bool is_outline : {true, false}) {
    if (is_outline && paint.outline.a <= 0) continue;
    for (size_t number = 0; number < lines_.size(); ++number) {
      const Line& line = lines_[number];
      // Rounds to whole pixels: at 2 pixels per unit, 3.3 becomes 7 pixels, or 3.5.
      const auto snap = [&](float length) {
        return std::round(length * paint.pixels_per_unit) / paint.pixels_per_unit;
      };
      const float baseline = -snap(line.top + line.font_size * kBaseline);
      float pen = 0;
      const auto add = [&](const Glyph& glyph, const TextStyle& style) {
        const float size = style.size * scale_;
        const int pixels =
            std::clamp(static_cast<int>(std::lround(size * paint.pixels_per_unit)), 1, kLargestPixelSize);
        const float weight = static_cast<float>(pixels) * ((is_outline ? kOutline : 0) + (style.bold ? kBoldness : 0));
        GlyphPage::Entry entry = GlyphPage::Get(*glyph.font, glyph.index, pixels, weight);
        // Below the largest size, a pixel of the page fills one pixel of the target. A size of 150
        // at 2 pixels per unit wants 300, so it is painted at 200 and stretched to 0.75 units a
        // pixel instead of 0.5.
        const float unit = pixels < kLargestPixelSize ? 1 / paint.pixels_per_unit : size / static_cast<float>(pixels);
        const Vec2 origin{pen + glyph.offset.x * scale_, baseline + snap(glyph.offset.y * scale_)};
        entry.box = Affine{{unit, 0}, {0, unit}, origin}.Bounds(entry.box);
        // Blanks are skipped, and so are letters that found no room on the page; those come back
        // when a new generation has the quads made again.
        if (entry.box.width > 0) quads_.push_back({entry, number, &style, baseline, is_outline});
        pen += glyph.advance * scale_;
      };
      for (size_t i = line.begin; i < line.end; ++i) add(glyphs_[i], text_.styles[glyphs_[i].letter]);
      // The dots are not part of glyphs_, and take the base style whatever the letters before them
      // have.
      if (Font* font = line.is_cut ? Font::For(U'.', "") : nullptr) {
        for (const Font::Glyph& dot : font->Shape(U"..."))
          add({font, dot.index, 0, dot.advance * base_.size, dot.offset * base_.size}, base_);
      }
    }
  }
}

void TextLayout::Draw(Batch& batch, const Affine& to_world, Rect box, Align alignment, const Paint& paint) {
  if (lines_.empty()) return;
  const Vec2 share = ShareOf(alignment);
  // The top left corner of the text: 60 wide in a box of 100 with a share of 0.5, it starts 20 in.
  const Vec2 corner{box.x + (box.width - size_.x) * share.x, box.max().y - (box.height - size_.y) * share.y};
  const Rect bounds =
      to_world.Bounds(Rect{corner.x, corner.y - size_.y, size_.x, size_.y}.Grown(lines_[0].font_size * kOutline));
  if (!bounds.Overlaps(batch.visible())) return;
  if (quads_generation_ != GlyphPage::generation() || quads_pixels_per_unit_ != paint.pixels_per_unit) MakeQuads(paint);
  batch.Group(bounds);

  // Baselines on whole pixels keep the letters sharp.
  Affine text_to_world = to_world * Affine{.origin = corner};
  const Vec2 on_screen = Canvas::WorldToScreen(text_to_world.origin);
  text_to_world.origin = Canvas::ScreenToWorld({on_screen.x, std::round(on_screen.y)});

  const Material material{Shader::Unlit};
  for (const Quad& quad : quads_) {
    // The paint's own colour is made opaque here because the next line applies its alpha to all
    // letters, which would otherwise count it twice.
    Color color = quad.is_outline ? paint.outline : quad.style->color.value_or(paint.color.WithAlpha(1));
    color = color.WithAlpha(color.a * paint.color.a) * paint.tint;
    // An outline lies under all of its letter, so it must fade faster if it is not to show through.
    if (quad.is_outline) color.a *= color.a;
    Rect letter = quad.entry.box;
    letter.x += (size_.x - lines_[quad.line].width) * share.x;
    // Shears around the baseline: a point 10 above it moves 2 to the right, and one on it stays.
    const Affine& place =
        quad.style->italic ? text_to_world * Affine{{1, 0}, {kSlant, 1}, {-kSlant * quad.baseline, 0}} : text_to_world;
    batch.Box(GlyphPage::texture(), quad.entry.uv_min, quad.entry.uv_max, place, letter, color, material);
  }
}
