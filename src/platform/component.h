#pragma once

#include <string>

#include "platform/event.h"
#include "platform/ref.h"
#include "platform/routine.h"

class Collider;
class Node;

/// One piece of a node's behaviour. Made by `Node::Add`, and destroyed with its node.
///
/// A hook, routine or delayed call that throws is logged as an error and abandoned; the game goes on.
class Component : public Entity {
 public:
  Node* node() const { return node_; }
  /// The class's own name, such as "Hero".
  std::string ClassName() const;

  /// The creation hook. Runs once, when the node first becomes active, also on a disabled component. When a tree
  /// becomes active, all of its creation hooks run in tree order, and then all of its enable hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Runs once, before the first `Update`.
  virtual void Start() {}
  /// Only a class that overrides `Update` or `LateUpdate` is visited every frame.
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Runs only where `Awake` has.
  virtual void OnDestroy() {}
  /// A collider of this node began to touch `other`.
  virtual void OnTriggerEnter(Collider& other) {}
  /// These reach the components of active nodes.
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool running() const { return running_; }

  /// Runs the routine at once up to its first wait. It ends when the node is deactivated or destroyed, and does not
  /// begin on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Delayed calls, in game time unless named real. They survive deactivation, not destruction.
  RoutineHandle Invoke(float delay, Action call);
  RoutineHandle InvokeReal(float delay, Action call);
  RoutineHandle InvokeRepeating(float delay, float interval, Action call);
  void CancelInvokes();

  /// Wraps a callback for a service that may answer after this component is gone: it then does nothing.
  template <class F>
  auto Guard(F callback) const {
    return [id = entity_id(), callback = std::move(callback)](auto&&... args) mutable {
      if (id.alive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class Node;
  friend class Lifecycle;
  friend class Scheduler;

  Node* node_ = nullptr;
  int update_slot_ = -1, late_update_slot_ = -1;
  int live_routines_ = 0;
  bool has_update_ = false, has_late_update_ = false;
  bool enabled_ = true, awake_ = false, running_ = false, started_ = false;
};
