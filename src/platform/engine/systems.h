#pragma once

#include <exception>
#include <optional>

#include "platform/math.h"

class Batch;
class Node;

/// How the frame and the tree reach the engine's other folders. `Reset` forgets what outlives the nodes.

namespace AudioSystem {
/// Without a device the game stays silent.
void Open();
/// Holds the music while the game is in the background.
void Suspend(bool suspended);
void Close();
}  // namespace AudioSystem

namespace InputSystem {
/// Takes this frame's events off the queue.
void BeginFrame();
/// Where the caret is while an entry field has the focus.
std::optional<Rect> text_entry();
void Reset();
}  // namespace InputSystem

namespace PhysicsSystem {
/// Moves the bodies and delivers the new contacts.
void Step();
}  // namespace PhysicsSystem

namespace RenderSystem {
/// The renderers at and below a node may have come under a canvas, or out from under one.
void OnReparented(Node& node);
}  // namespace RenderSystem

namespace SceneSystem {
void LoadRequested();
void Reset();
}  // namespace SceneSystem

namespace TweenSystem {
void Step();
void Reset();
}  // namespace TweenSystem

namespace UiSystem {
/// Turns this frame's input into presses, drags and typing.
void DispatchInput();
/// Brings every box up to date. Costs nothing when nothing changed.
void Layout();
/// Lays out and draws every canvas.
void Draw(Batch& batch);
/// The size that a node needs may have changed.
void OnContentChanged(Node& node);
/// A node's text has changed, which matters only where its box is sized to it.
void OnTextChanged(Node& node);
/// A node with a box was shown, hidden, added, removed or reordered below `parent`.
void OnChildrenChanged(Node& parent);
/// A node with a box has moved from one parent to another, with its local position unchanged so far.
void OnReparented(Node& node, Node& old_parent);
void Reset();
}  // namespace UiSystem

void ReportFailure(const std::exception& failure);

/// Runs the game's code, so that a failure in it is logged and does not end the game.
template <class F>
void Shielded(F&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportFailure(failure);
  }
}
