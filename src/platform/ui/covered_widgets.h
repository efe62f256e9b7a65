#pragma once

#include <optional>
#include <vector>

#include "platform/controls.h"
#include "platform/math.h"

class Batch;
class Node;

/// What the controls above a node do to it as it is drawn.
struct WidgetLook {
  std::optional<Affine> squeeze;
  Color tint;
};

/// The look of the node's own picture and of all below it, given the look from above: a control that is off dims
/// them, and one held down squeezes them. Inline, for it is asked of every node of every picture.
inline WidgetLook LookOf(const Node& node, WidgetLook look) {
  constexpr Color kDisabledTint{0.72f, 0.72f, 0.76f, 1};
  const RectTransform* rect = node.rect();
  const Selectable* control = rect ? rect->parts.control : nullptr;
  if (!control) return look;
  if (control->face && !control->interactable()) look.tint = kDisabledTint;
  if (const float scale = control->press_scale(); scale != 1)
    look.squeeze = Affine{{scale, 0}, {0, scale}, node.world().Point(rect->box().center()) * (1 - scale)};
  return look;
}

/// Adds to `boxes` those, in world units, that the node's children cover with fully opaque pixels, and the last drawn
/// child of a child that draws no picture of its own: what a plain colour drawn under them need not fill. `look` is
/// the node's own.
void OpaqueBoxesOver(const Node& node, const Batch& batch, WidgetLook look, std::vector<Rect>& boxes);

/// Whether the picture of the next sibling drawn after `siblings[child]` covers with fully opaque pixels all that the
/// child and all below it would draw, so that they need not be: a place kept for a button that stands over it.
bool HiddenByNext(const std::vector<Node*>& siblings, size_t child, const Batch& batch, WidgetLook look);
