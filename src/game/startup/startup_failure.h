#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"

class Text;

/// Says which steps of the start failed, and lets the player try them again or leave.
class StartupFailure : public TemplateSingleton<StartupFailure> {
 public:
  static constexpr std::string_view templatePath = "PrefabLibrary/StartupFailure";

  Ref<Text> txt_what, txt_detail;

  /// `what` is the key of a text, `detail` the cause. Steps that fail side by side share one panel.
  static void Report(std::string_view what, const std::string& detail, Action retry);

  void Btn_Retry();
  void Btn_Quit();

 private:
  std::vector<Action> retries_;
};

/// Shows an alert, and quits once there has been time to read it.
void QuitWithAlert(const std::string& text);
