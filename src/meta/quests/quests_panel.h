// STAND-IN
#pragma once

#include "ui/windows/ui_panel.h"

class QuestsPanel : public UIWindow {
 public:
  /// The counter of that key has changed: its daily and repeating rows check whether they can be claimed.
  static void RefreshRows(const std::string& key) {}
};
