#include "platform/ui/covered_widgets.h"

#include "platform/controls.h"
#include "platform/render/batch.h"
#include "platform/widgets.h"

namespace {

bool Drawn(const Node& node) { return node.active() && !(node.rect() && node.rect()->parts.canvas); }

Affine Placed(const Node& node, const WidgetLook& look) {
  return look.squeeze ? *look.squeeze * node.world() : node.world();
}

/// Whether all that the node and those below it draw lies within `cover`.
bool DrawnWithin(const Node& node, WidgetLook look, Rect cover) {
  const RectTransform* rect = node.rect();
  if (!rect || rect->parts.has_renderer) return false;
  look = LookOf(node, look);
  if (const Graphic* graphic = rect->parts.graphic) {
    const std::optional<Rect> bounds = graphic->DrawnBounds(Placed(node, look));
    if (!bounds || !cover.Contains(bounds->min()) || !cover.Contains(bounds->max())) return false;
  }
  for (const Node* child : node.children()) {
    if (Drawn(*child) && !DrawnWithin(*child, look, cover)) return false;
  }
  return true;
}

void AddOpaqueBoxes(const Node& node, const Batch& batch, WidgetLook look, std::vector<Rect>& boxes, bool deeper) {
  const std::vector<Node*>& children = node.children();
  for (size_t i = children.size(); i-- > 0;) {
    const Node& child = *children[i];
    const RectTransform* rect = child.rect();
    if (!Drawn(child) || !rect) continue;
    const WidgetLook child_look = LookOf(child, look);
    if (const Graphic* graphic = rect->parts.graphic) {
      if (const std::optional<Rect> box = graphic->OpaqueBox(batch, Placed(child, child_look), child_look.tint))
        boxes.push_back(*box);
    } else if (deeper && !rect->parts.masks) {
      // A group that places a button, say: what it holds is drawn within no clip of its own.
      AddOpaqueBoxes(child, batch, child_look, boxes, false);
    }
    // Of a group's children, the last drawn is the one that covers most, such as a button over the place kept for
    // it: any of the boxes found will do.
    if (!deeper) return;
  }
}

}  // namespace

void OpaqueBoxesOver(const Node& node, const Batch& batch, WidgetLook look, std::vector<Rect>& boxes) {
  AddOpaqueBoxes(node, batch, look, boxes, true);
}

bool HiddenByNext(const std::vector<Node*>& siblings, size_t child, const Batch& batch, WidgetLook look) {
  size_t next = child + 1;
  while (next < siblings.size() && !Drawn(*siblings[next])) ++next;
  if (next == siblings.size()) return false;
  const Node& over = *siblings[next];
  const Graphic* graphic = over.rect() ? over.rect()->parts.graphic : nullptr;
  if (!graphic) return false;
  const WidgetLook over_look = LookOf(over, look);
  const std::optional<Rect> cover = graphic->OpaqueBox(batch, Placed(over, over_look), over_look.tint);
  return cover && DrawnWithin(*siblings[child], look, *cover);
}
