#pragma once

#include <string>

#include "platform/widgets.h"

/// The banner that names the opponent at the start of a duel.
class PVPStartPanel : public Component {
 public:
  Ref<Text> txt_name, txt_mmr;

  /// `name` shows as it stands, whatever tags it holds.
  void ShowAndHide(const std::string& name, int mmr);

 private:
  RoutineHandle hiding_;
};
