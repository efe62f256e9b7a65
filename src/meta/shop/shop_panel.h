#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

struct IAPMeta;

/// One item on sale.
class ShopItem : public Component {
 public:
  IAPMeta* meta = nullptr;
  Ref<Image> img_icon, img_price;
  Ref<Text> txt_title, txt_desc, txt_price, txt_time, txt_phrase, txt_originalPrice;
  Ref<Button> btn_purchase;
  Ref<Node> go_purchased, go_hot;
  /// Pulses the row until it is sold out.
  Ref<Component> scaler;

  void Init(IAPMeta& d);
  void Refresh();
  void Btn_Purchase();

  void OnEnable() override { Refresh(); }

 private:
  std::string Describe() const;
  void AskAndPay();
  Routine Co_FreeTime();
  Routine Co_Duration();
};

class ShopPanel : public UIWindow {
 public:
  /// The three groups, each with the row to copy as its first child; and where sold-out rows go.
  Ref<Node> pkg, gem, etc, purchased;

  void Init() override;
  void Show() override;
  /// Sets the badge to the number of items whose wait is over.
  void CheckNotiFreeItems();

 private:
  std::vector<Ref<ShopItem>> rows_;
};
