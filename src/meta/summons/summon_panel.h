#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/ordered_map.h"
#include "ui/windows/ui_panel.h"

class ItemSlot;

/// Sells random coins, shards and spirit experience for gems.
class SummonPanel : public UIWindow {
 public:
  static constexpr int Price = -100;

  /// The roulette, and the latest result.
  Ref<ItemSlot> slot;
  /// The latest results, used in turn.
  std::vector<Ref<ItemSlot>> drawnSlots;
  size_t iter_slot = 0;

  Ref<Text> txt_remainRefreshBonus;
  std::vector<Ref<Image>> bonusSlots;
  std::vector<Ref<Text>> bonusTexts;
  /// This hour's factors, by an item's place in `SummonItem::All`.
  OrderedMap<int, float> bonusItems;

  Ref<Button> btn_10, btn_equip;
  Ref<Text> txt_chanceEquip;
  /// Seconds between two equipment summons.
  int Cool_Equip = 82'800;

  RoutineHandle co_roulette;
  /// A summon is being played.
  bool isIng = false;

  void Show() override;
  void Hide() override;

  void Btn_Summon1() { Buy(Price, 10, false); }
  void Btn_Summon10() { Buy(kLargePrice, 100, false); }
  void Btn_SummonEquip();
  void Btn_Desc();

  void RefreshBonus();
  void RefreshEquip();
  Routine Summon(int bet, bool isEquip);

  void Awake() override;

  static constexpr int kLargePrice = -950;

 private:
  bool Buy(int price, int bet, bool is_equip);
  ItemSlot& NextHistorySlot();
  void ShowGrade(ItemSlot& drawn, float rate);
  Routine Co_Roulette();
  Routine Co_BonusClock();
  Routine Co_RefreshEquip();
};
