#pragma once

#include <string>
#include <vector>

#include "game/records/basic_stat_level.h"
#include "game/records/buff_data.h"
#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

/// The row of an artifact or a god: shards raise its level, and gold enhances it.
class ShardItem : public Component {
 public:
  /// What owning it gives: multipliers by its level, and stat levels by its enhancement.
  BuffData buff;
  BasicStatLevel stat;

  /// The cover of a locked row, and the plate of `txt_ehc`.
  Ref<Node> go_lock, go_ehc;
  Ref<Image> img_icon, icon_shard, fill_count;
  Ref<Text> txt_level, txt_name, txt_equip, txt_own, txt_duration, txt_chance, txt_count, txt_ehc, txt_ehc_price;
  Ref<Button> btn_up, btn_ehc;

  void Refresh();
  /// Both also colour the amount that they test.
  bool IsUpable();
  bool IsEHCable();
  void Btn_Up();
  void Btn_Ehc();
  void Btn_NextDesc();

  void Update() override;

 protected:
  /// What the row stands for, and its entries in the record.
  struct Holding {
    int id;
    const BuffData& per_level;
    BuffData active_effect;
    int &level, &shards, &enhancement;
    bool is_locked, shows_level_zero;
    /// The analytics events of levelling and of enhancing.
    const char *up_event, *ehc_event;
  };

  virtual Holding holding() const = 0;
  void Bind(const Sprite* icon, const std::string& name);

 private:
  bool is_bound_ = false;
};

/// The window of the artifacts or of the gods. It keeps the sums from which the hero takes his stats.
class ShardPanel : public UIWindow {
 public:
  /// Its first child is the row to copy.
  Ref<Node> tr_content;
  std::vector<Ref<ShardItem>> items;
  Ref<Text> txt_total;
  BuffData sumBuff;
  BasicStatLevel sumStat;

  void Show() override;
  void Hide() override;
  void Refresh();
  void RefreshNoti();
};
