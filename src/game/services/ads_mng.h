#pragma once

#include <string>

#include "foundation/singleton.h"

/// Keeps a rewarded ad loaded, and shows it on request. An ad loads within a frame, unless there is no network.
class AdsMng : public SceneSingleton<AdsMng> {
 public:
  /// Every call loads both kinds of ad anew.
  void Init() override;
  void LoadRewarded();
  void LoadInter();

  /// `cb` runs once the player has earned the reward, and not at all for an ad closed early.
  void ShowRewarded(Action cb);
  /// Without an ad `cb` runs at once, and the ad button rests twice as long.
  void ShowInter(Action cb);

 private:
  void Load(bool& is_loaded, const std::string& failure_event);

  bool ad_reward = false, ad_inter = false;
};
