#include "platform/controls.h"
#include "platform/render/batch.h"
#include "platform/render/texture.h"

namespace {

/// In world units: of 128 by 128 interface pixels. A smaller picture costs the rasteriser more for the corners of
/// an outline than it spares of its clear pixels.
constexpr float kLeastAreaForOutline = (128 / kPixelsPerUnit) * (128 / kPixelsPerUnit);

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
  void Paint(Rect part_of_sprite, Rect box) const {
    if (box.width <= 0 || box.height <= 0) return;
    batch.Box(texture(), Uv(part_of_sprite.min()), Uv(part_of_sprite.max()), to_world, box, color, material,
              sprite && sprite->opaque);
  }
};

void PaintSliced(const Brush& brush, Rect box) {
  const Vec4 border = brush.sprite->border;
  const Vec2 source = brush.sprite->pixel_size();
  // Borders that do not fit shrink together, so that corners stay round.
  const float scale = std::min(
      {1.0f, box.width / std::max(border.x + border.z, 1.0f), box.height / std::max(border.y + border.w, 1.0f)});
  const float xs[] = {box.x, box.x + border.x * scale, box.max().x - border.z * scale, box.max().x};
  const float ys[] = {box.y, box.y + border.y * scale, box.max().y - border.w * scale, box.max().y};
  const float us[] = {0, border.x / source.x, 1 - border.z / source.x, 1};
  const float vs[] = {0, border.y / source.y, 1 - border.w / source.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // A frame's clear middle would cost the rasteriser a quad and its pixels for nothing.
      if (row == 1 && column == 1 && brush.sprite->hollow) continue;
      brush.Paint({us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                  {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
    }
  }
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

  Brush brush{batch, to_world, sprite_, color() * tint * Color{1, 1, 1, fade_alpha()}, material};
  const Selectable* control = node()->rect()->parts.control;
  if (control && !control->interactable() && control->disabled_sprite && control->face == this) {
    brush.sprite = control->disabled_sprite;
    brush.color = Colors::kWhite;
  }
  if (brush.color.a <= 0 || fill_ == 0 || (!brush.sprite && !solid_when_empty)) return;
  if (brush.sprite && preserve_aspect) {
    const Vec2 size =
        brush.sprite->size * std::min(box.width / brush.sprite->size.x, box.height / brush.sprite->size.y);
    box = {box.center().x - size.x / 2, box.center().y - size.y / 2, size.x, size.y};
  }
  const Rect bounds = to_world.Bounds(box);
  if (!bounds.Overlaps(batch.visible())) return;
  batch.Group(bounds);

  const Rect part = fill_from == FillFrom::Bottom ? Rect{0, 0, 1, fill_} : Rect{0, 0, fill_, 1};
  if (brush.sprite && brush.sprite->border != Vec4{}) {
    PaintSliced(brush, box.Part(part));
  } else if (brush.sprite && brush.sprite->texture->repeats) {
    const Vec2 tile = brush.sprite->pixel_size();
    brush.Paint(Rect{0, 0, box.width / tile.x, box.height / tile.y}.Part(part), box.Part(part));
  } else if (brush.sprite && fill_ == 1 && bounds.width * bounds.height >= kLeastAreaForOutline) {
    // Drawn within its outline, which spares the clear round a glow, a ray or a large icon.
    batch.Picture(*brush.sprite, to_world, box, brush.color, brush.material);
  } else {
    brush.Paint(part, box.Part(part));
  }
}
