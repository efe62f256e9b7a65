/*
 * Carries components from waking to destruction. A change of activity spreads down the tree, wakes
 * the components it reaches and then settles which of them run; a component gets its Start before
 * it joins the per-frame rosters. Destruction is queued and drained in batches. Hooks may change
 * the tree and these lists while they are being walked, so the loops work on references,
 * swapped-out batches or slots that are nulled instead of erased.
 */
#include "platform/scene/lifecycle.h"

#include "platform/engine/systems.h"
#include "platform/scene/scheduler.h"

Lifecycle::Roster Lifecycle::updates_{&Component::update_slot_};
Lifecycle::Roster Lifecycle::late_updates_{&Component::late_update_slot_};

// The slot is the component's index in `members`, negative while it is out, so joining twice does
// nothing.
void Lifecycle::Roster::Join(Component& component) {
  if (component.*slot >= 0) return;
  component.*slot = static_cast<int>(members.size());
  members.push_back(&component);
}

void Lifecycle::Roster::Leave(Component& component) {
  if (component.*slot >= 0) members[std::exchange(component.*slot, -1)] = nullptr;
}

void Lifecycle::Roster::Run(void (Component::*hook)()) {
  // Those who join during the pass wait for the next frame.
  const size_t due = members.size();
  // Closes gaps on the way: [A, null, C] becomes [A, C]. C's slot changes from 2 to 1 before its
  // hook runs, so that a hook that makes C leave clears the right entry.
  size_t kept = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    Component* component = members[i];
    if (!component) continue;
    if (kept != i) {
      members[kept] = std::exchange(members[i], nullptr);
      component->*slot = static_cast<int>(kept);
    }
    ++kept;
    if (i < due) Shielded([&] { (component->*hook)(); });
  }
  members.resize(kept);
}

Node* Lifecycle::MakeWorld() {
  Node* world = new Node;
  world->active_ = true;
  return world;
}

void Lifecycle::Spread(Node& node, bool active, std::vector<Ref<Component>>& reached) {
  node.active_ = active;
  for (const auto& component : node.components_) reached.push_back(component.get());
  for (Node* child : node.children_) {
    // A child still being built is passed over with all below it; `Node::Build` refreshes it once
    // its recipe is done.
    if (child->active_self_ && !child->building_) Spread(*child, active, reached);
  }
}

void Lifecycle::RefreshActive(Node& node) {
  const bool active = node.active_self_ && !node.building_ && node.parent_->active_;
  if (active == node.active_) return;
  std::vector<Ref<Component>> reached;
  Spread(node, active, reached);
  // Everyone reached is woken, also when an earlier creation hook has hidden him again: a badge on a button that
  // hides itself must still make itself known.
  for (Component* component : reached) {
    // A loop of its own, so that this pass has woken all it reached before it enables them.
    active ? Wake(*component) : Scheduler::Stop(*component, Scheduler::kRoutines);
  }
  for (Component* component : reached) RefreshRunning(*component);
}

void Lifecycle::Wake(Component& component) {
  // The flag is set before the hook, so a hook that leads back here does not run twice.
  if (!std::exchange(component.awake_, true)) Shielded([&] { component.Awake(); });
}

void Lifecycle::JoinRosters(Component& component) {
  if (component.has_update_) updates_.Join(component);
  if (component.has_late_update_) late_updates_.Join(component);
}

void Lifecycle::RefreshRunning(Component& component) {
  const bool running = component.awake_ && component.enabled_ && component.node_->active_;
  if (running == component.running_) return;
  component.running_ = running;
  if (running) {
    // The first time, the component waits for `RunStarts`; once started, it rejoins the rosters
    // directly.
    component.started_ ? JoinRosters(component) : unstarted_.push_back(&component);
    Shielded([&] { component.OnEnable(); });
  } else {
    updates_.Leave(component);
    late_updates_.Leave(component);
    Shielded([&] { component.OnDisable(); });
  }
}

void Lifecycle::RunStarts() {
  while (!unstarted_.empty()) {
    for (Component* component : std::exchange(unstarted_, {})) {
      // One disabled before its turn is dropped here and queues again when enabled. Enabled twice
      // before its turn, it is queued twice, and `started_` stops the second.
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      JoinRosters(*component);
      Shielded([&] { component->Start(); });
    }
  }
}

void Lifecycle::RunUpdates() { updates_.Run(&Component::Update); }
void Lifecycle::RunLateUpdates() { late_updates_.Run(&Component::LateUpdate); }

void Lifecycle::DestroyLater(Node& node) { doomed_.push_back(&node); }

void Lifecycle::DestroyNow(Node& node) {
  // Disable hooks come before destroy hooks, and a component that never woke gets no destroy hook.
  node.SetActive(false);
  for (Component* component : node.GetAllInChildren<Component>()) {
    if (component->awake_) Shielded([&] { component->OnDestroy(); });
  }
  // A destroy hook may have switched the node on again.
  node.SetActive(false);
  node.VisitComponents([](Component& component) { Scheduler::Forget(component); });
  // The destructor does not unlink the node, so without this the parent would keep a dangling
  // child.
  node.Detach();
  delete &node;
}

void Lifecycle::DestroyDoomed() {
  while (!doomed_.empty()) {
    // What hooks doom meanwhile lands in the emptied list and is handled in the next round. A node
    // queued twice, or freed with its parent, reads as null by its turn.
    for (Node* node : std::exchange(doomed_, {})) {
      if (node) DestroyNow(*node);
    }
  }
}
