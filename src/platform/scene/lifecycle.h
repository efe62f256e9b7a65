#pragma once

#include <vector>

#include "platform/node.h"

/// Takes nodes and components through their lives, and calls their hooks in the right order.
class Lifecycle {
 public:
  /// A root that is active without a parent.
  static Node* MakeWorld();

  /// Brings `Node::active` up to date below a node, and runs the hooks that follow from it.
  static void RefreshActive(Node& node);
  /// Runs the creation hook of a component on an active node, unless it has run.
  static void Wake(Component& component);
  /// Runs the enable or disable hook when one is due.
  static void RefreshRunning(Component& component);

  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();

  static void DestroyLater(Node& node);
  static void DestroyNow(Node& node);
  static void DestroyDoomed();

 private:
  /// The components with one per-frame hook. Leaving only clears a slot, so that the order never changes.
  struct Roster {
    int Component::*slot;
    std::vector<Component*> members;

    void Join(Component& component);
    void Leave(Component& component);
    void Run(void (Component::*hook)());
  };

  static void Spread(Node& node, bool active, std::vector<Ref<Component>>& reached);
  static void JoinRosters(Component& component);

  static Roster updates_, late_updates_;
  static inline std::vector<Ref<Component>> unstarted_;
  static inline std::vector<Ref<Node>> doomed_;
};
