/*
 * Turns the pointer's position, buttons and wheel into calls on PointerHandler components.
 * DispatchInput feeds Press, Move and Release, which share the one gesture, so a single pointer is
 * followed at a time. Hits are searched from the front canvas to the back, and the nearest node
 * upward with a running handler receives them. selected_node outlives the gesture and changes with
 * the next press.
 */
#include "platform/controls.h"
#include "platform/engine/systems.h"
#include "platform/input.h"
#include "platform/render.h"

namespace {

/// A press that moves this many interface pixels becomes a drag.
constexpr float kDragDistance = 10;

struct Gesture {
  // These can differ: with a button inside a draggable list, the button is pressed and the list is
  // dragged.
  Ref<Node> pressed, dragged;
  Vec2 start, last;
  bool is_dragging = false;
};

Gesture gesture;
Ref<Node> selected_node;

Graphic* HitBelow(const Node& node, Vec2 world) {
  const RectTransform* rect = node.rect();
  const Vec2 own = node.world().InversePoint(world);
  // A node scaled to zero on an axis covers no area, so it cannot be hit itself.
  const bool is_flat = node.world().x_axis == Vec2{} || node.world().y_axis == Vec2{};
  const bool is_inside = rect && !is_flat && rect->box().Contains(own);
  // A mask cuts off its whole subtree outside its box; without one, children may be hit beyond
  // their parent.
  if (rect && rect->parts.masks && !is_inside) return nullptr;
  // Later children are tried before earlier ones, and all of them before the node's own graphic.
  // Nested canvases are skipped because GraphicAt visits them in their own order.
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (!(*child)->active() || ((*child)->rect() && (*child)->rect()->parts.canvas)) continue;
    if (Graphic* hit = HitBelow(**child, world)) return hit;
  }
  Graphic* graphic = is_inside ? rect->parts.graphic : nullptr;
  return graphic && graphic->raycast_target && graphic->HitTest(own) ? graphic : nullptr;
}

std::vector<PointerHandler*> HandlersOf(const Node* node) {
  std::vector<PointerHandler*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->running()) handlers.push_back(handler);
  }
  return handlers;
}

// Handlers that are not running do not count, so a press on a disabled control goes to an ancestor
// that has a running one.
Node* NearestWith(Node* node, bool (*wanted)(const PointerHandler*)) {
  for (; node; node = node->parent()) {
    const std::vector<PointerHandler*> handlers = HandlersOf(node);
    if (std::any_of(handlers.begin(), handlers.end(), wanted)) return node;
  }
  return nullptr;
}

void Tell(const Node* node, void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
  for (PointerHandler* handler : HandlersOf(node)) Shielded([&] { (handler->*hook)(event); });
}

void Press(const PointerEvent& event) {
  // May be null when nothing is hit. The calls below accept that, as HandlersOf returns an empty
  // list for null.
  selected_node = Pointer::ReceiverAt(event.position);
  Node* dragged = NearestWith(selected_node, [](const PointerHandler* handler) { return handler->TakesDrags(); });
  gesture = {selected_node, dragged, event.position, event.position};
  Tell(gesture.pressed, &PointerHandler::OnPointerDown, event);
}

void Move(PointerEvent event) {
  if (!gesture.is_dragging) {
    // Converts the distance to screen pixels: a screen twice as tall as the canvas needs a move of
    // 20.
    const float threshold = kDragDistance * static_cast<float>(Screen::height()) / kCanvasSize.y;
    if (!gesture.dragged || Mathf::Distance(event.position, gesture.start) < threshold) return;
    gesture.is_dragging = true;
    // The first drag event covers the whole way from the press, so the distance below the
    // threshold is not lost.
    event.delta = event.position - gesture.start;
    // A different node loses its press here and gets no click on release. If both are the same
    // node, it keeps the press and can still be clicked.
    if (gesture.pressed != gesture.dragged)
      Tell(std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, event);
    Tell(gesture.dragged, &PointerHandler::OnBeginDrag, event);
  }
  Tell(gesture.dragged, &PointerHandler::OnDrag, event);
}

void Release(const PointerEvent& event) {
  // Emptied before the handlers run, so they already find no gesture in progress.
  const Gesture ended = std::exchange(gesture, {});
  // A click needs the release to reach the same receiver as the press.
  const bool is_click = ended.pressed && Pointer::ReceiverAt(event.position) == ended.pressed;
  Tell(ended.pressed, &PointerHandler::OnPointerUp, event);
  if (is_click) Tell(ended.pressed, &PointerHandler::OnPointerClick, event);
  if (ended.is_dragging) Tell(ended.dragged, &PointerHandler::OnEndDrag, event);
}

}  // namespace

Node* Pointer::selected() { return selected_node; }

Graphic* Pointer::GraphicAt(Vec2 screen) {
  // Pending layout is done first, so the search uses up-to-date boxes.
  UiSystem::Layout();
  const std::vector<Canvas*>& canvases = Canvas::InOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (!(*canvas)->takes_input) continue;
    if (Graphic* hit = HitBelow(*(*canvas)->node(), Canvas::ScreenToWorld(screen))) return hit;
  }
  return nullptr;
}

Node* Pointer::ReceiverAt(Vec2 screen) {
  const Graphic* hit = GraphicAt(screen);
  return NearestWith(hit ? hit->node() : nullptr, [](const PointerHandler*) { return true; });
}

void UiSystem::DispatchInput() {
  const Vec2 position = Input::pointer_position();
  // Reads the old position and stores the new one in one step, leaving delta as the move since the
  // last call.
  const PointerEvent event{position, position - std::exchange(gesture.last, position)};
  if (Input::pointer_pressed()) {
    Press({position, {}});
  } else if (event.delta != Vec2{}) {
    Move(event);
  }
  // Not an else branch, so a press and release in the same frame still make a click.
  if (Input::pointer_released()) Release(event);
  if (Input::wheel() != 0) {
    const Graphic* hit = Pointer::GraphicAt(position);
    if (auto* scroll = hit ? hit->node()->GetInParents<ScrollRect>() : nullptr) scroll->OnWheel(Input::wheel());
  }
  for (PointerHandler* handler : HandlersOf(selected_node)) Shielded([&] { handler->OnUpdateSelected(); });
}

void UiSystem::Reset() {
  gesture = {};
  Gui::on_draw().Clear();
}
