#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprite.h"
#include "platform/tween.h"
#include "platform/ui_layout.h"

class Batch;
class TextLayout;

/// Base of the widgets that draw. Each needs a `RectTransform` on its node, and adds one at creation when there is
/// none. Setting a value that a widget already has costs nothing.
class Graphic : public Component {
 public:
  Material material;
  /// Presses stop here, and go to the nearest pointer handler on this node or above it.
  bool raycast_target = false;

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  /// A second alpha, multiplied with the colour's.
  float fade_alpha() const { return fade_alpha_; }
  /// Moves it steadily, in place of a fade that is running; at once for a duration of 0.
  void CrossFadeAlpha(float alpha, float duration, bool real_time);

  /// Asked only about points within the box, in the node's own space.
  virtual bool HitTest(Vec2 point) const { return true; }
  /// `to_world` and `tint` carry what the control that it lies on does to it.
  virtual void Draw(Batch& batch, const Affine& to_world, Color tint) = 0;
  /// Where `Draw` with the same arguments covers with fully opaque pixels, in world units, so that nothing drawn
  /// before it there can be seen; none where that is not sure.
  virtual std::optional<Rect> OpaqueBox(const Batch& batch, const Affine& to_world, Color tint) const {
    return std::nullopt;
  }
  /// Round all that `Draw` may touch, in world units; none where that is not known.
  virtual std::optional<Rect> DrawnBounds(const Affine& to_world) const { return std::nullopt; }

  void OnEnable() override { RectTransform::Of(*node()).parts.graphic = this; }
  void OnDisable() override { node()->rect()->parts.graphic = nullptr; }

 private:
  Color color_;
  float fade_alpha_ = 1;
  Tween fade_;
};

/// A custom shape for `Shader::RoundedRect`, in the node's own space.
struct UiMesh {
  struct Vertex {
    Vec3 position, normal;
    Vec4 tangent;
    Color color;
    Vec4 uv0, uv1, uv2, uv3;
  };

  std::vector<Vertex> vertices;
  std::vector<int> triangles;
};

/// A sprite stretched over the box: in nine slices when it has borders, or tiled when it was baked to repeat.
class Image : public Graphic {
 public:
  /// Where the shown part of a partly filled image starts.
  enum class FillFrom { Left, Bottom };

  FillFrom fill_from = FillFrom::Left;
  /// Fits the sprite into the box, centred, in place of stretching it.
  bool preserve_aspect = false;
  /// Without a sprite it is a box of plain colour. Pictures switch this off, and then show nothing.
  bool solid_when_empty = true;

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  /// Clamped to 0 to 1.
  float fill() const { return fill_; }
  void SetFill(float fill) { fill_ = Mathf::Clamp01(fill); }
  /// Gives the box the sprite's own size.
  void SetNativeSize();

  /// A subclass that fills the mesh and returns true is drawn from it.
  virtual bool PopulateMesh(UiMesh& mesh) const { return false; }
  void Draw(Batch& batch, const Affine& to_world, Color tint) override;
  std::optional<Rect> OpaqueBox(const Batch& batch, const Affine& to_world, Color tint) const override;
  std::optional<Rect> DrawnBounds(const Affine& to_world) const override;

 private:
  /// The sprite and colour that it is drawn with, and whether it is drawn at all.
  bool Face(Color tint, const Sprite*& sprite, Color& color) const;

  const Sprite* sprite_ = nullptr;
  float fill_ = 1;
};

/// Rich text is UTF-8 with <color=name or #rrggbb[aa]>, <size=n>, <b> and <i>, each closed by its end tag. An unclosed
/// or unknown tag shows as it stands.
namespace RichText {

/// Makes a stranger's text show as it stands, wherever it is put.
std::string Escape(std::string_view text);
/// The first `count` shown characters, with their tags closed.
std::string Prefix(std::string_view text, int count);
int ShownLength(std::string_view text);

}  // namespace RichText

/// Rich text in Latin, Hangul, kana and kanji, wrapped to the box.
class Text : public Graphic {
 public:
  /// What happens to a text too large for its box.
  enum class Overflow {
    /// Gets smaller, down to `min_font_size`, and is reported as a problem when that is not enough or when no font has
    /// one of its letters.
    Shrink,
    /// Is cut with an ellipsis: for what players wrote.
    Ellipsis,
    /// Runs out of the box.
    Spill,
  };
  enum class Style { Normal, Bold, Italic };

  Text();
  ~Text() override;

  /// These are set in the recipe.
  Overflow overflow = Overflow::Shrink;
  bool wrap = true;
  float min_font_size = 14;
  float line_spacing = 1;
  /// An ink line round the letters, in proportion to their size; clear for none.
  Color outline = Color::Hex(0x2a1f33);
  /// A black copy drawn behind it, this far off; zero for none.
  Vec2 shadow;
  /// A font resource that goes before the usual ones, such as "Etc/NanumGothicBold".
  std::string font;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  /// In interface pixels.
  float font_size() const { return font_size_; }
  void SetFontSize(float size);
  Align alignment() const { return alignment_; }
  void SetAlignment(Align alignment) { alignment_ = alignment; }
  void SetStyle(Style style);

  /// Without wrapping; and when wrapped to the box's present width.
  float preferred_width() const;
  float preferred_height() const;
  /// When wrapped to `width`.
  Vec2 Measure(float width) const;
  /// Fits it to its box as drawing would, which reports a text that is too large.
  void Fit() const;

  /// Types `text` character by character.
  Tween Type(std::string text, float duration);

  void Draw(Batch& batch, const Affine& to_world, Color tint) override;

 private:
  void Changed();
  TextLayout& Shaped() const;

  std::string text_;
  float font_size_ = 22;
  Align alignment_ = Align::UpperLeft;
  Style style_ = Style::Normal;
  /// Worked out when first needed after a change.
  mutable std::unique_ptr<TextLayout> layout_;
  mutable bool is_shaped_ = false;
  mutable Vec2 fitted_to_{-1, -1};
};

namespace Widgets {

/// Lays out every box and fits every active text, as drawing a picture would.
void Refresh();

/// How often a text was shaped or fitted, or a box laid out, since launch.
inline uint64_t work_done = 0;

}  // namespace Widgets

/// Labels for debugging, drawn over everything and described anew for every picture.
namespace Gui {

/// Raised for every picture.
Event<>& on_draw();
/// Only from `on_draw`. The box is in screen pixels from the top left.
void Label(Rect box, std::string_view text, float font_size, Color color = Colors::kWhite);

}  // namespace Gui

/// Shows the latest lines of the log over the game, until its close button is pressed.
namespace LogViewer {
void Show();
bool shown();
}  // namespace LogViewer
