#pragma once

#include "platform/widgets.h"
#include "ui/windows/ui_panel.h"

/// Pays milestones for the hours played this month, one after another.
class OnlineRewardPanel : public UIWindow {
 public:
  /// Its first child is the cell to copy: a button with "txt_time", "img_icon", "txt_count", "able" and "check".
  Ref<Node> tr_table;
  Ref<Text> txt_passed;

  static bool IsFinishAll();
  static bool IsFinished() { return IsFinishAll(); }
  static bool IsAble();

  void Init() override;
  void Show() override;
  void OnDisable() override;
  /// Sets the badge, and counts a minute for the quests.
  void Check();
  void CheckCurrent();
  void GetReward();

 private:
  Routine Co_Refresh();
};

/// The reward for time away has no window of its own; it comes as a pop-up.
class OfflineRewardPanel : public Component {};
class NewBehaviourScript : public Component {};
