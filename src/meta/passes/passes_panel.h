// STAND-IN
#pragma once

#include "ui/windows/ui_panel.h"

class PassesPanel : public UIWindow {
 public:
  static void RefreshNoti() {}
};
