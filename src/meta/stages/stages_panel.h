#pragma once

#include <array>
#include <vector>

#include "game/records/kinds.h"
#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

class ItemSlot;

/// The stage list: a tab for each mode, where the player picks a level and enters it.
class StagesPanel : public UIWindow {
 public:
  /// Seconds for one duel charge, and the most that can be held. They are counted from the record's `dt_energy`.
  static constexpr int COOL_PVP = 28'800;
  static constexpr int MAX_PVP = 3;

  /// The open tab, which stays between openings.
  StageMode mode = StageMode::Normal;
  /// The level chosen on each tab.
  std::array<int, 5> stageCur{};

  Ref<Text> txt_title;
  Ref<Image> img_boss;
  Ref<Button> btn_back10, btn_back, btn_next, btn_next10;
  Ref<Node> go_ticket;
  Ref<Text> txt_ticket;
  Ref<Button> btn_try, btn_move, btn_pvp;
  Ref<Text> txt_high_rune, txt_mmr, txt_rank_arena, txt_ticket_pvp;
  Ref<Text> txt_desc;
  Ref<Node> tr_reward, go_reward;
  std::vector<Ref<ItemSlot>> rewardSlots;
  /// Tells the scene which mode and level to picture.
  Event<StageMode, int> on_chosen;

  void Init() override;
  void Show() override;
  void Hide() override;
  /// The badge counts the tickets.
  void RefreshNoti();
  void Tab(StageMode t);

  void Btn_MoveStage(int add);
  /// Enter the chosen level: for free, for a ticket, and for a duel charge.
  void Btn_Move();
  void Btn_Try();
  void Btn_PVP();
  void Toast_WillBeUpdate();
  /// For developers: enters any level of the open tab.
  void Test_Stage();

  void Awake() override;

 private:
  int& ChosenLevel() { return stageCur[static_cast<size_t>(mode)]; }
  void Enter(int level, Action refund = {});
  Routine Co_ShowCharges();

  RoutineHandle refresher_;
};
