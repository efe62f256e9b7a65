#pragma once

#include "app/options.h"

/// Puts the game together: data folder, settings, display, backend and content. There is one in the life of a process.
class GameProcess {
 public:
  /// Throws `std::runtime_error` with one line for the player when the game cannot start.
  explicit GameProcess(const Options& options);
  /// Quits the game if it is still running, and waits a few seconds at most for the last save.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  /// Loads the first scene.
  void Launch();
};
