#pragma once

#include <vector>

#include "platform/component.h"

/// Resumes routines and delayed calls when their waits are over, in the order in which they were started.
class Scheduler {
 public:
  enum Kind { kRoutines, kDelayedCalls };

  static RoutineHandle Start(Component& owner, Routine routine, Kind kind);
  static void Stop(Component& owner, Kind kind);
  static void Stop(RoutineState& routine);
  /// Stops everything of a component that is about to be freed, and frees the coroutines while it is still there.
  static void Forget(Component& owner);

  static void RunTimed();
  static void RunEndOfFrame();
  /// Frees the coroutines that have ended. Never while one is running.
  static void Sweep();

 private:
  static void Resume(RoutineState& routine);

  static inline std::vector<std::shared_ptr<RoutineState>> routines_;
  static inline bool needs_sweep_ = false;
};
