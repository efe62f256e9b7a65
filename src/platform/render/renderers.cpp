/*
 * Keeps the list of renderers that draw in the world, and draws them into a batch through the main
 * camera. Renderers enter the list when enabled outside a canvas and leave it when disabled;
 * Gather sorts it and calls each one's Draw. Sprites, trails and lights each supply their own
 * Draw, while a global light draws nothing and instead tints the world through the ambient color
 * that Gather passes on.
 */
#include "platform/engine/systems.h"
#include "platform/frame_time.h"
#include "platform/render/batch.h"
#include "platform/render/world_drawing.h"
#include "platform/resources.h"
#include "platform/ui_layout.h"

namespace {

/// A trail gets a new point when its node has come this far, in world units.
constexpr float kTrailStep = 0.015f;

}  // namespace

void Renderer::OnEnable() {
  if (!node()->GetInParents<Canvas>()) {
    WorldDrawing::renderers_.push_back(this);
  } else if (node()->rect()) {
    node()->rect()->parts.has_renderer = true;
  }
}

// Does nothing for a renderer under a canvas, which was not in the list.
void Renderer::OnDisable() { std::erase(WorldDrawing::renderers_, this); }

void RenderSystem::OnReparented(Node& node) {
  for (Renderer* renderer : node.GetAllInChildren<Renderer>()) {
    if (!renderer->running()) continue;
    // Named with their class so that overrides do not run: moving a node must only choose between
    // list and canvas again, not clear a particle system or start it anew.
    renderer->Renderer::OnDisable();
    renderer->Renderer::OnEnable();
  }
}

void WorldDrawing::Gather(Batch& batch, Vec2 screen_corner, float hidden_pixels) {
  const Camera* camera = Camera::main();
  if (!camera) return batch.Begin({}, {}, Colors::kWhite);
  const auto before = [](const Renderer* a, const Renderer* b) {
    return a->sorting_order != b->sorting_order ? a->sorting_order < b->sorting_order : a->birth_ < b->birth_;
  };
  // The order seldom changes between pictures, so a check usually replaces the sort. Equal sorting
  // orders fall back on birth_, which keeps the result independent of the order of enabling.
  if (!std::is_sorted(renderers_.begin(), renderers_.end(), before))
    std::sort(renderers_.begin(), renderers_.end(), before);

  const Rect box = camera->PixelBox();
  batch.Begin(camera->ToView(), {box.x + screen_corner.x, box.y + screen_corner.y, box.width, box.height},
              Light2D::ambient());
  // A bar along the bottom of the screen hides a good part of the backdrop, which costs the most of the world.
  batch.HideBottom(hidden_pixels - box.y);
  // Draw must not enable, disable or reparent renderers, as that would change the list under this
  // loop.
  for (const Renderer* renderer : renderers_) {
    // Pictures narrow this down to their own bounds.
    batch.Group(batch.visible());
    renderer->Draw(batch);
  }
}

Rect SpriteRenderer::bounds() const { return node()->world().Bounds(sprite_ ? sprite_->bounds() : Rect{}); }

void SpriteRenderer::Draw(Batch& batch) const {
  if (sprite_) batch.Picture(*sprite_, node()->world(), sprite_->bounds(), color_, material);
}

// Points are kept oldest first. When the node rests, its last point expires too and a new one is
// put at its place, so the trail can start again from there.
void TrailRenderer::LateUpdate() {
  std::erase_if(points_, [this](const Point& point) { return Time::now() - point.born > time; });
  const Vec2 head = node()->position();
  if (points_.empty() || Mathf::Distance(points_.back().position, head) > kTrailStep)
    points_.push_back({head, Time::now()});
}

void TrailRenderer::Draw(Batch& batch) const {
  if (points_.size() < 2) return;
  const Vec2 uv_min = sprite ? sprite->uv_min : Vec2{}, uv_max = sprite ? sprite->uv_max : Vec2{};
  const float u = (uv_min.x + uv_max.x) / 2;
  Batch::Corner low, high;
  for (size_t i = 0; i < points_.size(); ++i) {
    // The direction at a point runs from the point before to the one after; at either end the
    // point itself stands in for the missing neighbor.
    const Vec2 along = points_[std::min(i + 1, points_.size() - 1)].position - points_[i ? i - 1 : 0].position;
    const float age = Mathf::Clamp01(static_cast<float>(Time::now() - points_[i].born) / time);
    // Half the width to each side: from start_width 0.4 to end_width 0, a point of age 0.5 reaches
    // 0.1 either way.
    const Vec2 side = Vec2{-along.y, along.x}.Normalized() * Mathf::Lerp(start_width, end_width, age) / 2;
    const Color color = Mathf::Lerp(start_color, end_color, age);
    const Batch::Corner next_low{points_[i].position - side, {u, uv_min.y}, color};
    const Batch::Corner next_high{points_[i].position + side, {u, uv_max.y}, color};
    // Each quad starts on the corners where the last one ended, so bends leave no gap.
    if (i > 0) batch.Quad(sprite ? sprite->texture : nullptr, {low, high, next_high, next_low}, material);
    low = next_low;
    high = next_high;
  }
}

// White leaves the world untinted: the result without a running global light, or at intensity 0.
Color Light2D::ambient() {
  return global_ && global_->running() ? Mathf::Lerp(Colors::kWhite, global_->color, global_->intensity).WithAlpha(1)
                                       : Colors::kWhite;
}

void Light2D::OnEnable() {
  Renderer::OnEnable();
  // The global light enabled last takes the place of any earlier one.
  if (is_global) global_ = this;
}

void Light2D::Draw(Batch& batch) const {
  static const Sprite* const glow = Resources::LoadSprite("FX/glow");
  const Sprite* shape = cookie ? cookie : glow;
  if (is_global || !shape) return;
  const Rect box = cookie ? cookie->bounds() : Rect{}.Grown(radius);
  batch.Picture(*shape, node()->world(), box, color.WithAlpha(color.a * intensity), {Shader::Additive});
}
