/*
 * Fills the window that reports how a stage ended and runs its countdown. Show stores the mode and
 * level, which a retry enters again, and starts the loop that ends in Hide.
 */
#include "meta/stages/result_panel.h"

#include "battle/stage/stage.h"
#include "foundation/string_ex.h"
#include "foundation/wait_ex.h"
#include "game/device/sfx.h"
#include "game/player/user.h"
#include "ui/widgets/item_slot.h"

namespace {

// 80 steps of 0.1 seconds make 8 seconds.
constexpr int kCountdownSteps = 80;
constexpr float kCountdownStep = 0.1f;

const char* HeadlineOf(StageMode mode, bool is_win) {
  if (mode == StageMode::pvp) return is_win ? "Win" : "Lose";
  return is_win ? "Success" : "Failed...";
}

}  // namespace

void ResultPanel::Awake() {
  UIWindow::Awake();
  rewardSlots = tr_reward->GetAllInChildren<ItemSlot>();
}

void ResultPanel::Show(StageMode finished_mode, int slotCount, bool isWin, int current_level, const std::string& desc) {
  UIWindow::Show();

  mode = finished_mode;
  level = current_level;
  txt_reward->SetActive(slotCount > 0);
  for (int i = 0; i < std::ssize(rewardSlots); ++i) rewardSlots[i]->SetActive(i < slotCount);
  txt_desc->SetText(desc);
  txt_result->SetText(StringEx::L(HeadlineOf(mode, isWin)));
  SFX::Play(isWin ? "loot" : "failed");
  // A countdown left from an earlier Show would hide the new result too soon.
  countdown_.Stop();
  countdown_ = StartRoutine(Co_AutoHide());
}

Routine ResultPanel::Co_AutoHide() {
  for (int steps = kCountdownSteps; steps > 0; --steps) {
    // Derived from the whole step count, so rounding errors do not add up: 80 gives 8.0 and 1
    // gives 0.1.
    autoHideTimer = static_cast<float>(steps) * kCountdownStep;
    txt_autoHide->SetText(StringEx::LF("Hide in {0:f1}", autoHideTimer));
    co_await WaitEx::GetWait(kCountdownStep);
  }
  autoHideTimer = 0;
  Hide();
}

void ResultPanel::Btn_Retry() {
  // The ticket is spent before entering, and the callback handed to Enter puts it back.
  if (!User::data()->UseTicket(mode, 1)) return;
  Hide();
  Stage::inst()->Enter(mode, level, [] { User::AddResource(Resource::kTicket, 1); });
}
