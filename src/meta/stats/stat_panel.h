#pragma once

#include <vector>

#include "meta/stats/stat_items.h"
#include "ui/windows/ui_panel.h"

/// The half of the stat window whose levels cost soul.
class StatPanelSoul : public Component {
 public:
  /// The nodes that hold the rows.
  std::vector<Ref<Node>> trs_content;
  std::vector<Ref<StatItemSoul>> items;
  /// The total level, and the price of the next.
  Ref<Text> txt_lv, txt_price;
  Ref<Button> btn_reset;

  void Init();
  /// Also brings the record's total in line with its levels.
  void Refresh();
  /// Takes every level off for gems, and refunds the soul that they cost.
  void Btn_ResetStat();
};

/// The half of the stat window whose levels cost runes.
class StatPanelRune : public Component {
 public:
  std::vector<Ref<Node>> trs_content;
  std::vector<Ref<StatItemRune>> items;

  void Init();
  void Refresh();
};

/// The window in which the player raises the hero's eleven stats.
class StatPanel : public UIWindow {
 public:
  Ref<StatPanelSoul> soul;
  Ref<StatPanelRune> rune;

  void Init() override;
  void Show() override;
  void Hide() override;
  /// The badge is on while any level can be bought.
  void RefreshNoti();
  void Btn_Help();
};
