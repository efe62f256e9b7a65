#pragma once

#include <optional>
#include <string>

#include "foundation/big_number.h"
#include "platform/widgets.h"

/// Keeps a text and an icon on one field of the player's record.
class LiveBalance : public Component {
 public:
  /// The field's name.
  std::string key;
  Ref<Text> text;
  Ref<Image> icon;

  void Awake() override { text->SetText(""); }
  void OnEnable() override;
};

class UserBigNumberText : public LiveBalance {
 public:
  void Update() override;

 private:
  std::optional<BigNumber> shown_;
};

class UserResourceText : public LiveBalance {
 public:
  void Update() override;

 private:
  std::optional<int> shown_;
};
