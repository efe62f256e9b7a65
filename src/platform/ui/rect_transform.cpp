/*
 * Keeps boxes attached to their parents' anchors, lists canvases from back to front and converts
 * between world and screen. Changes of anchors, pivot or size go through Reshape, which passes a
 * changed box on to the children by way of BoxKeeper. The anchored position is not stored but
 * worked out from the node's local position and the parent's box, so moving an anchor means moving
 * the node.
 */
#include "platform/engine/systems.h"
#include "platform/render.h"
#include "platform/ui_layout.h"

namespace {

std::vector<Canvas*> canvases;

Rect BoxOf(const Node& node) { return node.rect() ? node.rect()->box() : Rect{}; }

/// From the world of the canvases to screen pixels.
Affine ToScreen() {
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Only the height sets the scale, so a wider screen shows more at the sides. The world's origin
  // falls on the middle of the screen.
  const float scale = screen.y / kCanvasSize.y * kPixelsPerUnit;
  return {{scale, 0}, {0, scale}, screen / 2};
}

}  // namespace

class BoxKeeper {
 public:
  /// Keeps a box on its anchors after its parent's box has changed from `old_parent_box`.
  static void Follow(RectTransform& rect, Rect old_parent_box) {
    // Passes the box's own settings back unchanged; only the parent's box differs.
    rect.Reshape(rect.anchor_min_, rect.anchor_max_, rect.pivot_, rect.size_delta_, old_parent_box);
  }
};

void UiSystem::OnReparented(Node& node, Node& old_parent) { BoxKeeper::Follow(*node.rect(), BoxOf(old_parent)); }

RectTransform& RectTransform::Of(Node& node) {
  // The node needs a parent, as its box is read at once. The earlier local position becomes the
  // offset from the anchor point, and the parent is told because layout skips children without a
  // rect.
  if (!node.rect_) {
    node.rect_ = &node.Add<RectTransform>();
    node.rect_->SetAnchoredPosition(node.local_position());
    UiSystem::OnChildrenChanged(*node.parent());
  }
  return *node.rect_;
}

Rect RectTransform::ParentBox() const { return BoxOf(*node()->parent()); }

Vec2 RectTransform::AnchorPoint(Rect parent_box) const {
  // For a parent from -50 to 50, anchors 0 and 1 and pivot 0.5, the point is -50 + 100 * 0.5 = 0.
  return parent_box.min() + parent_box.size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

void RectTransform::Reshape(Vec2 anchor_min, Vec2 anchor_max, Vec2 pivot, Vec2 size_delta, Rect old_parent_box) {
  // Must be read before the fields below are overwritten; the difference is how far the node has
  // to move to keep its anchored position.
  const Vec2 old_anchor = AnchorPoint(old_parent_box);
  const Rect old_box = box(), parent_box = ParentBox();
  anchor_min_ = anchor_min;
  anchor_max_ = anchor_max;
  pivot_ = pivot;
  size_delta_ = size_delta;
  // Anchors 0 and 1 stretch with the parent: 200 wide with a delta of -20 gives 180.
  size_ = parent_box.size() * (anchor_max - anchor_min) + size_delta;
  if (const Vec2 shift = AnchorPoint(parent_box) - old_anchor; shift != Vec2{})
    node()->SetLocalPosition(node()->local_position() + shift);
  // Ends the recursion where the box stayed the same, since the children's anchor points have not
  // moved either.
  if (box() == old_box) return;
  for (Node* child : node()->children()) {
    if (child->rect()) BoxKeeper::Follow(*child->rect(), old_box);
  }
  UiSystem::OnContentChanged(*node());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) { Reshape(min, max, pivot_, size_delta_, ParentBox()); }
void RectTransform::SetPivot(Vec2 pivot) { Reshape(anchor_min_, anchor_max_, pivot, size_delta_, ParentBox()); }
void RectTransform::SetSizeDelta(Vec2 delta) { Reshape(anchor_min_, anchor_max_, pivot_, delta, ParentBox()); }
// Solves the size formula for the delta: size 150 in a parent of 200 with anchors 0 and 1 gives
// -50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentBox().size() * (anchor_max_ - anchor_min_)); }
Vec2 RectTransform::anchored_position() const { return node()->local_position() - AnchorPoint(ParentBox()); }
void RectTransform::SetAnchoredPosition(Vec2 position) {
  node()->SetLocalPosition(AnchorPoint(ParentBox()) + position);
}
Rect RectTransform::ScreenBox() const { return (ToScreen() * node()->world()).Bounds(box()); }

Vec2 Canvas::ScreenToWorld(Vec2 screen) { return ToScreen().InversePoint(screen); }
Vec2 Canvas::WorldToScreen(Vec2 world) { return ToScreen().Point(world); }
const std::vector<Canvas*>& Canvas::InOrder() { return canvases; }

void Canvas::Awake() {
  RectTransform::Of(*node()).parts.canvas = this;
  // The search starts at the parent so that it cannot find this canvas. A nested canvas keeps its
  // own size, place and scale.
  if (node()->parent()->GetInParents<Canvas>()) return;
  node()->rect()->SetSize(kCanvasSize);
  node()->SetLocalPosition({});
  // Cancels the kPixelsPerUnit in ToScreen, so interface pixels map to the screen by height alone.
  node()->SetLocalScale(1 / kPixelsPerUnit);
}

void Canvas::OnEnable() {
  const auto is_in_front = [this](const Canvas* other) { return other->sorting_order > sorting_order; };
  // Inserting before the first higher order puts a canvas in front of those with an equal one.
  canvases.insert(std::find_if(canvases.begin(), canvases.end(), is_in_front), this);
}

void Canvas::OnDisable() { std::erase(canvases, this); }
