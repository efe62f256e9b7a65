#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/ordered_map.h"
#include "ui/windows/ui_panel.h"

struct QuestData;
struct QuestMeta;
struct Template;

/// What the rows of daily and repeating quests share.
class QuestRow : public Component {
 public:
  QuestMeta* meta = nullptr;
  /// Its reward can be claimed now.
  bool isAble = false;
  Ref<Text> txt_title, txt_progress, txt_rcount;
  Ref<Image> img_progress, icon_reward;
  Ref<Button> btn_reward;

  void Init(QuestMeta& quest);
  /// Switches the badge "quest" on when it can be claimed, and never off.
  void RefreshAble();
  virtual void Refresh();
  /// Does nothing on a row that was given no quest.
  void GetReward();

 protected:
  virtual QuestData& data() const = 0;
  virtual int Target() const = 0;
  virtual bool IsOpen() const { return true; }
  virtual const char* EventPrefix() const = 0;
};

/// A quest that is claimed once a day.
class QuestItem : public QuestRow {
 public:
  Ref<Node> go_completed;

  void Refresh() override;
  bool IsOpen() const override;

 protected:
  QuestData& data() const override;
  int Target() const override;
  const char* EventPrefix() const override { return "dq_"; }
};

/// A quest whose target grows with each claim.
class QuestRepeatingItem : public QuestRow {
 public:
  void Refresh() override;

 protected:
  QuestData& data() const override;
  int Target() const override;
  const char* EventPrefix() const override { return "rq_"; }
};

class QuestsPanel : public UIWindow {
 public:
  /// Carries both kinds of row.
  const Template* rowTemplate = nullptr;
  Ref<Node> tr_daily, tr_repeating;
  /// By quest id; empty before `Init`.
  OrderedMap<std::string, Ref<QuestItem>> daily;
  OrderedMap<std::string, Ref<QuestRepeatingItem>> repeating;

  void Init() override;
  void Show() override;
  void CheckNoti();
  /// The counter of that id has changed: its rows, where they exist yet, check whether they can be claimed.
  static void RefreshRows(const std::string& id);
};
