#pragma once

#include <string>

#include "platform/widgets.h"
#include "ui/windows/ui_panel.h"

struct Resource;

/// Pays one reward a day along a cycle, and opens by itself while today's is unclaimed.
class AttendancePanel : public UIWindow {
 public:
  /// One cell for each day of the cycle: a button with "txt_day", "img_icon", "txt_count", "img_check" and "today".
  Ref<Node> tr_table;
  Ref<Text> txt_title;
  /// Names the record's count of days, its flag `key` + "Check", the table and the badge.
  std::string key;
  /// A localisation key.
  std::string title;

  int CYCLE() const { return tr_table->child_count(); }

  void Init() override;
  void Show() override;
  void RefreshToday();
  void SetPassed(const Node& cell);
  void GetReward();

 private:
  int Today() const;
  bool& Taken() const;
  Resource& RewardOf(int day) const;
};
