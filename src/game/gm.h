#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"

enum class GameState { Lobby, Stage };

/// The game manager: holds the game back until every service is ready, and keeps the shared timers and the time scale.
class GM : public SceneSingleton<GM> {
 public:
  /// Raised once each, in this order: all is ready; the title is gone and the windows set up; the fight sets up.
  /// Subscribe from a creation or start hook.
  Event<> beforeInit, onInit, onInit2;
  GameState state = GameState::Lobby;
  /// "parent:child/path" of each object to remove after start-up.
  std::vector<std::string> banObjects;

  /// Calls `cb` every `sec` seconds for ever, with the other callbacks of that period. The first call comes at that
  /// period's next tick.
  static void AddTimer(float sec, Action cb);
  static void AddTimerReal(float sec, Action cb);

  /// The time scale is the smallest of 1 and every registered factor.
  static void AddTimeSlower(const Node* go, float time);
  static void RemoveTimeSlower(const Node* go);
  static void ResetTimeSlower();
  static void RefreshTimescale();

  void SetState(GameState n) { state = n; }
  /// The three events have been raised.
  bool has_started() const { return has_started_; }

  void Awake() override;
  void Start() override;

 private:
  /// By period. A deque, since a callback may add another while it runs.
  using Timers = std::map<float, std::deque<Action>>;

  Routine Co_Start();
  void RemoveBannedObjects() const;
  void Join(Timers& by_period, Wait period, Action cb);

  Timers timers, timersReal;
  std::map<const Node*, float> timeSlower;
  bool has_started_ = false;
};
