#include "platform/controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/batch.h"
#include "platform/render/sprite_library.h"
#include "platform/render/texture.h"
#include "platform/ui/covered_widgets.h"

namespace {

/// Screen pixels of blending that each quad an outline draws beyond the first must spare to pay for itself: as the
/// bake weighs one, for a picture shown at its baked size.
constexpr float kPixelsForAQuad = 1500 / (kBakeScale * kBakeScale);

/// Whether an outline of this many corners, taking in this share of a box of so many screen pixels, spares more of
/// the clear than its quads beyond the first cost: always a tight rectangle, and a rounder shape only where the clear
/// is large.
bool Pays(int corners, float share, float pixels) {
  const int more_quads = (corners - 1) / 2 - 1;
  return pixels * (1 - share) >= static_cast<float>(more_quads) * kPixelsForAQuad;
}

/// Whether the sprite is drawn within its outline, over a box of this many screen pixels: so that either outline
/// that the batch may choose pays.
bool PaysToOutline(const Sprite& sprite, float pixels) {
  return sprite.outline_corners >= 3 && Pays(sprite.outline_corners, sprite.outline_share, pixels) &&
         (sprite.sharp_outline_corners < 3 || Pays(sprite.sharp_outline_corners, sprite.sharp_outline_share, pixels));
}

/// What an image is drawn with.
struct Brush {
  Batch& batch;
  const Affine& to_world;
  const Sprite* sprite;
  Color color;
  const Material& material;

  Texture* texture() const { return sprite ? sprite->texture : nullptr; }
  /// Of a point of the sprite, from (0, 0) at the bottom left to (1, 1).
  Vec2 Uv(Vec2 place) const {
    return sprite ? sprite->uv_min + (sprite->uv_max - sprite->uv_min) * (place + material.main_tex_offset) : Vec2{};
  }
  void Paint(Rect part_of_sprite, Rect box, bool opaque = false) const {
    if (box.width <= 0 || box.height <= 0) return;
    batch.Box(texture(), Uv(part_of_sprite.min()), Uv(part_of_sprite.max()), to_world, box, color, material,
              opaque || (sprite && sprite->opaque));
  }
};

/// Screen pixels of a plain colour from which it is worth looking for what covers it.
constexpr float kLeastPixelsToCut = 128 * 128;
/// Screen pixels of a covered box worth leaving out: each splits the colour into more quads.
constexpr float kLeastPixelsLeftOut = 32 * 32;

/// Puts into `parts` the parts of `box` outside all of `holes`: band by band from the bottom, between the holes' edges,
/// each band cut across by the holes that span it.
void PartsAround(Rect box, std::span<const Rect> holes, std::vector<Rect>& parts) {
  // Kept from picture to picture, which spares making them anew.
  static std::vector<float> ys;
  static std::vector<std::pair<float, float>> spans;
  ys.assign({box.y, box.max().y});
  for (const Rect& hole : holes) {
    for (const float y : {hole.y, hole.max().y}) {
      if (y > box.y && y < box.max().y) ys.push_back(y);
    }
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    const float bottom = ys[i], top = ys[i + 1];
    spans.clear();
    for (const Rect& hole : holes) {
      const float left = std::max(hole.x, box.x), right = std::min(hole.max().x, box.max().x);
      if (hole.y <= bottom && hole.max().y >= top && left < right) spans.emplace_back(left, right);
    }
    std::sort(spans.begin(), spans.end());
    float x = box.x;
    for (const auto& [left, right] : spans) {
      if (left > x) parts.push_back({x, bottom, left - x, top - bottom});
      x = std::max(x, right);
    }
    if (x < box.max().x) parts.push_back({x, bottom, box.max().x - x, top - bottom});
  }
}

/// Paints a plain colour over `box` of the node, leaving out what its children cover with opaque pixels, such as the
/// buttons on a bar; says whether it did. `tint` is what the controls above the node give it and all below it.
bool PaintAround(const Brush& brush, const Node& node, Rect box, Color tint) {
  const Affine& to_world = brush.to_world;
  const Rect bounds = to_world.Bounds(box);
  const Vec2 pixels_per_unit = brush.batch.pixels_per_unit();
  if (bounds.width * bounds.height * pixels_per_unit.x * pixels_per_unit.y < kLeastPixelsToCut) return false;
  static std::vector<Rect> covered, holes, parts;
  covered.clear();
  OpaqueBoxesOver(node, brush.batch, {std::nullopt, tint}, covered);
  holes.clear();
  for (const Rect& cover : covered) {
    const Rect hole = cover.Intersection(bounds);
    if (hole.width * hole.height * pixels_per_unit.x * pixels_per_unit.y < kLeastPixelsLeftOut) continue;
    // Back into the node's own units: an upright map takes a box's corners to corners.
    const Vec2 one = to_world.InversePoint(hole.min()), other = to_world.InversePoint(hole.max());
    const Vec2 low{std::min(one.x, other.x), std::min(one.y, other.y)};
    holes.push_back({low.x, low.y, std::abs(other.x - one.x), std::abs(other.y - one.y)});
  }
  if (holes.empty()) return false;
  parts.clear();
  PartsAround(box, holes, parts);
  if (parts.empty()) return false;
  brush.batch.Box(nullptr, {}, {}, to_world, box, brush.color, brush.material, false, parts);
  return true;
}

/// Screen pixels for each interface pixel of the node, along its two sides.
Vec2 PixelsPerPixel(const Batch& batch, const Affine& to_world) {
  return Vec2{to_world.x_axis.Length(), to_world.y_axis.Length()} * batch.pixels_per_unit();
}

/// Borders that do not fit shrink together, so that corners stay round.
float SliceScale(Vec4 border, Rect box) {
  return std::min(
      {1.0f, box.width / std::max(border.x + border.z, 1.0f), box.height / std::max(border.y + border.w, 1.0f)});
}

/// Of a sliced sprite drawn over `box` with `scale`: its opaque core, in interface pixels in from the left, bottom,
/// right and top, where the core takes in all of the middle slice and filtering reads only within it. The middle is
/// then opaque however it is stretched, and so is what lies in the border slices within the core.
std::optional<Vec4> SlicedCore(const Sprite& sprite, Rect box, float scale, Vec2 pixels_per_pixel) {
  const Rect core = sprite.core;
  const Vec2 source = sprite.pixel_size();
  const Vec4 border = sprite.border,
             inset{core.x * source.x, core.y * source.y, (1 - core.max().x) * source.x, (1 - core.max().y) * source.y};
  constexpr float kSlack = 1e-3f;
  if (core.width <= 0 || inset.x > border.x + kSlack || inset.y > border.y + kSlack || inset.z > border.z + kSlack ||
      inset.w > border.w + kSlack)
    return std::nullopt;
  // Texels for each screen pixel in the corners, which keep their size, and in the middle, which is stretched.
  const float corner = kBakeScale / (scale * std::min(pixels_per_pixel.x, pixels_per_pixel.y));
  const Vec2 middle{(source.x - border.x - border.z) * kBakeScale /
                        std::max((box.width - (border.x + border.z) * scale) * pixels_per_pixel.x, 1e-6f),
                    (source.y - border.y - border.w) * kBakeScale /
                        std::max((box.height - (border.y + border.w) * scale) * pixels_per_pixel.y, 1e-6f)};
  if (std::max({corner, middle.x, middle.y}) > Sprite::kCoreTexelsPerPixel) return std::nullopt;
  return Vec4{inset.x * scale, inset.y * scale, inset.z * scale, inset.w * scale};
}

void PaintSliced(const Brush& brush, Rect box) {
  const Vec4 border = brush.sprite->border;
  const Vec2 source = brush.sprite->pixel_size();
  const float scale = SliceScale(border, box);
  const bool opaque_middle =
      SlicedCore(*brush.sprite, box, scale, PixelsPerPixel(brush.batch, brush.to_world)).has_value();
  const float xs[] = {box.x, box.x + border.x * scale, box.max().x - border.z * scale, box.max().x};
  const float ys[] = {box.y, box.y + border.y * scale, box.max().y - border.w * scale, box.max().y};
  const float us[] = {0, border.x / source.x, 1 - border.z / source.x, 1};
  const float vs[] = {0, border.y / source.y, 1 - border.w / source.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // A frame's clear middle would cost the rasteriser a quad and its pixels for nothing.
      if (row == 1 && column == 1 && brush.sprite->hollow) continue;
      brush.Paint({us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                  {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                  row == 1 && column == 1 && opaque_middle);
    }
  }
}

/// The sprite's shape, as large as fits, in the middle of the box.
Rect FittedBox(const Sprite& sprite, Rect box) {
  const Vec2 size = sprite.size * std::min(box.width / sprite.size.x, box.height / sprite.size.y);
  return {box.center().x - size.x / 2, box.center().y - size.y / 2, size.x, size.y};
}

}  // namespace

void Graphic::CrossFadeAlpha(float alpha, float duration, bool real_time) {
  fade_.Kill();
  if (duration <= 0) {
    fade_alpha_ = alpha;
    return;
  }
  fade_ = Tweens::Custom(this, duration, [this, alpha]() -> Tweens::Apply {
    return [this, from = fade_alpha_, alpha](float t) { fade_alpha_ = Mathf::Lerp(from, alpha, t); };
  });
  fade_.SetEase(Ease::Linear).SetReal(real_time);
}

void Image::SetNativeSize() {
  if (sprite_) RectTransform::Of(*node()).SetSize(sprite_->pixel_size());
}

inline bool Image::Face(Color tint, const Sprite*& sprite, Color& color) const {
  sprite = sprite_;
  color = this->color() * tint * Color{1, 1, 1, fade_alpha()};
  const Selectable* control = node()->rect()->parts.control;
  if (control && !control->interactable() && control->disabled_sprite && control->face == this) {
    sprite = control->disabled_sprite;
    color = Colors::kWhite;
  }
  return color.a > 0 && fill_ > 0 && (sprite || solid_when_empty);
}

void Image::Draw(Batch& batch, const Affine& to_world, Color tint) {
  Rect box = node()->rect()->box();
  if (UiMesh mesh; PopulateMesh(mesh)) {
    Vec2 low = box.min(), high = box.max();
    for (const UiMesh::Vertex& vertex : mesh.vertices) {
      low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
      high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    batch.Group(to_world.Bounds({low.x, low.y, high.x - low.x, high.y - low.y}));
    return batch.Mesh(mesh, sprite_, to_world, tint.a * fade_alpha());
  }

  Brush brush{batch, to_world, sprite_, {}, material};
  if (!Face(tint, brush.sprite, brush.color)) return;
  if (brush.sprite && preserve_aspect) box = FittedBox(*brush.sprite, box);
  const Rect bounds = to_world.Bounds(box);
  if (!bounds.Overlaps(batch.visible())) return;
  batch.Group(bounds);

  const Rect part = fill_from == FillFrom::Bottom ? Rect{0, 0, 1, fill_} : Rect{0, 0, fill_, 1};
  if (brush.sprite && brush.sprite->border != Vec4{}) {
    PaintSliced(brush, box.Part(part));
  } else if (brush.sprite && brush.sprite->texture->repeats) {
    const Vec2 tile = brush.sprite->pixel_size();
    brush.Paint(Rect{0, 0, box.width / tile.x, box.height / tile.y}.Part(part), box.Part(part));
  } else if (brush.sprite && fill_ == 1 &&
             PaysToOutline(*brush.sprite,
                           bounds.width * bounds.height * batch.pixels_per_unit().x * batch.pixels_per_unit().y)) {
    // Drawn within its outline, which spares the clear round a glow, a ray or an icon.
    batch.Picture(*brush.sprite, to_world, box, brush.color, brush.material);
  } else if (brush.sprite || fill_ < 1 || to_world != node()->world() || to_world.x_axis.y != 0 ||
             to_world.y_axis.x != 0 || node()->children().empty() || !PaintAround(brush, *node(), box, tint)) {
    brush.Paint(part, box.Part(part));
  }
}

std::optional<Rect> Image::OpaqueBox(const Batch& batch, const Affine& to_world, Color tint) const {
  const Sprite* sprite = nullptr;
  Color color;
  // Only an upright box covers a box; a part filled or a shader of its own could leave something showing.
  if (!Face(tint, sprite, color) || color.a < 1 || fill_ < 1 || to_world.x_axis.y != 0 || to_world.y_axis.x != 0 ||
      material.shader == Shader::Additive || material.shader == Shader::Spirit || material.shader == Shader::Dissolve ||
      material.hue_shift != 0 || material.main_tex_offset != Vec2{})
    return std::nullopt;
  Rect box = node()->rect()->box();
  if (!sprite) return to_world.Bounds(box);
  if (sprite->texture->repeats) return std::nullopt;
  if (UiMesh mesh; PopulateMesh(mesh)) return std::nullopt;
  // A sliced picture keeps its shape as well, as `Draw` has it.
  if (preserve_aspect) box = FittedBox(*sprite, box);
  const Vec2 pixels_per_pixel = PixelsPerPixel(batch, to_world);
  if (sprite->border != Vec4{}) {
    const std::optional<Vec4> inset = SlicedCore(*sprite, box, SliceScale(sprite->border, box), pixels_per_pixel);
    if (!inset) return std::nullopt;
    box = {box.x + inset->x, box.y + inset->y, box.width - inset->x - inset->z, box.height - inset->y - inset->w};
    return to_world.Bounds(box);
  }
  const Vec2 texels = sprite->pixel_size() * kBakeScale;
  const float most =
      std::max(texels.x / (box.width * pixels_per_pixel.x), texels.y / (box.height * pixels_per_pixel.y));
  // An opaque sprite's edge is repeated only 2 texels outwards on its page: no further than the next level reaches.
  constexpr float kMostForOpaqueEdge = 2;
  if (sprite->opaque) return most <= kMostForOpaqueEdge ? std::optional(to_world.Bounds(box)) : std::nullopt;
  if (most > Sprite::kCoreTexelsPerPixel) return std::nullopt;
  if (sprite->core.width <= 0) return std::nullopt;
  return to_world.Bounds(box.Part(sprite->core));
}

std::optional<Rect> Image::DrawnBounds(const Affine& to_world) const {
  // A mesh may draw a shadow beyond the box.
  if (UiMesh mesh; PopulateMesh(mesh)) return std::nullopt;
  return to_world.Bounds(node()->rect()->box());
}
