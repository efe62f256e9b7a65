#pragma once

#include <vector>

#include "game/records/buff_data.h"
#include "platform/controls.h"
#include "platform/ordered_map.h"
#include "ui/windows/ui_panel.h"

struct EquipMeta;

/// The row of one type of equipment: coins raise its level, and each level brings a design.
class EquipItem : public Component {
 public:
  /// An `EquipType`.
  int type = 0;
  const OrderedMap<int, EquipMeta>* metas = nullptr;
  /// The sum of the table's rows below the level.
  BuffData passive;

  Ref<Text> txt_type, txt_lv, txt_name, txt_desc, txt_chance, txt_count;
  Ref<Image> img_icon, icon_coin, fill_count;
  Ref<Button> btn_up;

  void Init(int equip_type, const OrderedMap<int, EquipMeta>& table);
  void Refresh();
  /// Also colours the count of coins.
  bool IsPayable();
  bool IsNextAble() const;
  bool IsUpable() { return IsPayable() && IsNextAble(); }

  void Btn_Up();
  void Btn_NextDesc();
  void Btn_Index();
  void ChangeEquip(int id);

  void Update() override;

 private:
  int& level() const;
  int& coins() const;
};

class EquipPanel : public UIWindow {
 public:
  /// Holds the seven rows in the order of the types.
  Ref<Node> tr_content;
  std::vector<Ref<EquipItem>> items;
  /// What all of the equipment gives the hero.
  BuffData sumBuff;
  Ref<Text> txt_total;

  void Init() override;
  void Show() override;
  void Hide() override;
  void RefreshTotal();
  void RefreshNoti();
};
