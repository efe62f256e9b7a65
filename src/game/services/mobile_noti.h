#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"

/// A notification to schedule, `delay` seconds from now.
struct DataNoti {
  std::string ch, text;
  int delay = 0;
  std::string title;
};

/// Schedules the reminders that call the player back when he leaves, and cancels them when he returns.
class MobileNoti : public SceneSingleton<MobileNoti> {
 public:
  using Maker = std::function<std::optional<DataNoti>()>;

  /// Replaces the channel's pending notification. None fires at night.
  static void Register(const std::string& ch, const std::string& text, int delay);
  /// Each maker is asked whenever the player leaves.
  void RegisterNotiMaker(Maker maker);
  void WhenOff();

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { WhenOff(); }
  /// A launch is a return too.
  void Start() override { OnApplicationFocus(true); }

 private:
  /// By channel, the id of its latest notification.
  static inline std::map<std::string, int> ids;
  std::vector<Maker> notiMakers;
};
