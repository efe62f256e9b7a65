#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/records/resource.h"
#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

/// The main screen's button for ad rewards: it keeps the charges and the cooldown, and is the one way to such a reward.
class AdsButton : public Component {
 public:
  /// Seconds between two ads, and for one charge.
  static constexpr int COOLTIME = 45;
  static constexpr int COOL_CHARGE = 3600;
  static constexpr int MAX_CHANCE = 25;
  /// Seconds of cooldown left, and charges held.
  static inline int remain = 0, chance = 0;
  static inline bool isActivated = false;

  /// It opens `AdsPanel` in place of the quick menu, and is never greyed.
  bool isShowingPanel = false;
  Ref<Button> btn;
  Ref<Node> redDot;
  Ref<Image> img;
  Ref<Text> txt_cooltime, txt_adCount;
  Color originColor;
  Vec2 oriPosOfRedDot;

  /// Cools down for `Cool` seconds, or with 0 for `COOLTIME`.
  void Inactivate(int Cool);
  void Activate();
  void Timer();
  void Jump();
  void Btn_Do();
  /// Shows an ad, or spends an ad ticket in its place; then pays `reward` and runs `cb`.
  void DoRewarded(const std::string& name, std::optional<Resource> reward, Action cb);
  void GetReward(std::optional<Resource> reward, const Action& cb);

  void Awake() override;
};

/// Three ad offers, with the state of the charges.
class AdsPanel : public UIWindow {
 public:
  Ref<AdsButton> originButton;
  /// Covers the offers while none can be taken.
  Ref<Node> go_block;
  Ref<Text> txt_remain, txt_chance;
  /// Gems, soul and gold.
  std::vector<Ref<Button>> btns;

  void Show() override;
  /// Draws the factor of one reward.
  int Bonus();

  void Update() override;
};
