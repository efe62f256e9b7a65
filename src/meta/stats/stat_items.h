#pragma once

#include "foundation/big_number.h"
#include "platform/controls.h"

/// One row of the stat window. Its node is named after the stat that it raises.
class StatItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> txt_title, txt_lv;
  Ref<Button> btn_up;

  /// Shows the stat's name and icon.
  void ManualRefresh();

  void Awake() override { ManualRefresh(); }

 protected:
  /// Shows a level and what it adds to the stat.
  void ShowLevel(int level);
  void CelebrateLevelUp() const;
};

/// Levels bought with soul. All rows share one price, which grows with their total.
class StatItemSoul : public StatItem {
 public:
  Ref<Button> btn_down;

  /// The price at total level `lv`; the very first level is free.
  static BigNumber GetPriceToLevelUp(int lv);
  static BigNumber PriceCurrent();

  int Level() const;
  void Refresh();
  void Btn_Up();
  /// Takes a level off for a gem, and refunds nothing.
  void Btn_Down();

 private:
  bool CanLower() const { return Level() > 1; }
  void ChangeLevel(int step);
};

/// Levels bought with runes, each stat at its own price.
class StatItemRune : public StatItem {
 public:
  Ref<Text> txt_price;

  /// The price of the level after `lv`.
  static int GetPriceToLevelUp(int lv);

  int Level() const;
  void Refresh();
  void Btn_Up();
};
