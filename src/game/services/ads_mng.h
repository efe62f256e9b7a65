#pragma once

#include "foundation/singleton.h"

/// Keeps a rewarded ad loaded, and shows it on request.
class AdsMng : public SceneSingleton<AdsMng> {
 public:
  /// `cb` runs once the player has earned the reward, and not at all for an ad closed early.
  void ShowRewarded(Action cb);
};
