#pragma once

#include <string>

#include "platform/widgets.h"

/// A notification badge, switched from anywhere by its node's name.
class NotiBadges : public Component {
 public:
  Ref<Text> txt_cnt;
  Vec2 oriPos;

  /// Shows "!", or hides it.
  static void Noti(const std::string& name, bool on);
  /// Shows the amount, "!!" from 100 on; 0 hides it.
  static void Noti(const std::string& name, int amount);

  void Jump();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
