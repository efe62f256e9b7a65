#pragma once

#include <vector>

#include "game/records/basic_stat_level.h"
#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

struct Race;

/// The row of one species' spirit. It shows once the species has any experience.
class SpiritItem : public Component {
 public:
  const Race* race = nullptr;
  int lv = 0;
  /// What the next level needs. The experience is a threshold and is not spent.
  int reqExp = 0, reqGold = 0;

  Ref<Text> txt_level, txt_name, txt_own, txt_duration, txt_gold, txt_count;
  Ref<Image> img_icon, fill_count;
  Ref<Button> btn_up;

  void Init(int id);
  void Refresh();
  bool IsUpable() const;
  void Btn_Up();
  void Btn_NextDesc();

  void Update() override;

 private:
  int experience() const;

  int shown_experience_ = -1;
};

class SpiritsPanel : public UIWindow {
 public:
  /// Its first child is the row to copy.
  Ref<Node> tr_content;
  /// By race id.
  std::vector<Ref<SpiritItem>> items;
  Ref<Text> txt_total;
  /// The stat levels that all spirits together give the hero.
  BasicStatLevel sumStat;

  void Init() override;
  void Show() override;
  void Hide() override;
  void Refresh();
  void RefreshNoti();
};
