#pragma once

#include "platform/widgets.h"
#include "ui/windows/ui_panel.h"

/// The profile: the hero's final stats, what he wears, and the player's nickname.
class FinalStatPanel : public UIWindow {
 public:
  Ref<Text> txt_name, txt_stat;
  Ref<Image> img_helm, img_armor, img_weapon, img_sub;

  void Show() override;
  /// The first nickname is free. Later ones cost gems, charged once the change has gone through.
  void Btn_Nick();

 private:
  void RefreshNick();
};
