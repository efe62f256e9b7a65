#pragma once

#include <string>
#include <vector>

#include "game/records/kinds.h"
#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

class ItemSlot;

/// Tells how a stage ended and what it paid, and hides by itself.
class ResultPanel : public UIWindow {
 public:
  /// The mode that was played, and its current level after the result.
  StageMode mode = StageMode::Normal;
  int level = 0;
  /// Seconds of game time.
  float autoHideTimer = 0;
  Ref<Text> txt_result, txt_desc, txt_autoHide;
  /// The caption over the rewards.
  Ref<Node> txt_reward;
  Ref<Node> tr_reward;
  /// The stage fills these before `Show`.
  std::vector<Ref<ItemSlot>> rewardSlots;
  Ref<Node> go_ticket;
  Ref<Image> img_ticket;
  Ref<Text> txt_ticket;
  Ref<Button> btn_retry, btn_next;

  using UIWindow::Show;
  void Show(StageMode mode, int slotCount, bool isWin, int level, const std::string& desc);
  /// Both pay a ticket to enter `level`.
  void Btn_Retry();
  void Btn_Next() { Btn_Retry(); }

  void Awake() override;

 private:
  Routine Co_AutoHide();

  RoutineHandle countdown_;
};
