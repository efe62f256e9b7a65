/*
 * Pays playtime milestones strictly in table order. `onlineCheck` in the player's record counts
 * those paid and so is also the index of the next one. `Show` draws the cells and starts a routine
 * that checks that one cell each second, while a separate timer keeps the badge current when the
 * window is closed.
 */
#include "meta/rewards/online_reward_panel.h"

#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "foundation/transform_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/tables/def.h"
#include "game/tables/game_data.h"
#include "meta/rewards/reward_cell.h"
#include "platform/controls.h"
#include "platform/engine.h"
#include "ui/popups/noti_badges.h"

namespace {

// A negative record counts as nothing claimed.
int Claimed() { return std::max(User::data()->onlineCheck, 0); }

/// The hours and the reward of the milestone that is next.
std::pair<int, Resource>& Next() { return *(GameData::meta().online.begin() + Claimed()); }

}  // namespace

bool OnlineRewardPanel::IsFinishAll() { return Claimed() >= std::ssize(GameData::meta().online); }
// The order matters: once all are claimed, `Next` would read past the end of the table.
bool OnlineRewardPanel::IsAble() { return !IsFinishAll() && User::data()->time_m / Def::SEC_HOUR >= Next().first; }

void OnlineRewardPanel::Init() {
  UIWindow::Init();
  Check();
  GM::AddTimer(60, [this] { Check(); });
  const int count = static_cast<int>(GameData::meta().online.size());
  TransformEx::Pool(tr_table, count);
  for (int i = 0; i < count; ++i) {
    tr_table->child(i).name = std::to_string(i);
    tr_table->child(i).SetActive(true);
  }
}

void OnlineRewardPanel::Check() {
  NotiBadges::Noti("online", IsAble());
  User::ReportAccrued("time", 1);
}

void OnlineRewardPanel::OnDisable() {
  UIWindow::OnDisable();
  // The window can be disabled before `Init` or while the engine shuts down, and neither is a time
  // to touch the badge and the record.
  if (didInit && !Engine::has_quit()) Check();
}

void OnlineRewardPanel::Show() {
  UIWindow::Show();
  int index = 0;
  for (const auto& [hours, reward] : GameData::meta().online) {
    const Node& cell = tr_table->child(index);
    // No cell keeps a handler here; `CheckCurrent` gives one to the next milestone alone.
    cell.Get<Button>()->on_click.Clear();
    cell.Find("txt_time")->Get<Text>()->SetText(Format("{0:n0}H", hours));
    ShowRewardIn(cell, reward);
    cell.Find("able")->SetActive(false);
    // With two claimed, cells 0 and 1 are checked. `index` moves on here, so its other uses must
    // stay above.
    cell.Find("check")->SetActive(index++ < Claimed());
  }
  // `GetReward` calls `Show` again, and without this a second refresh loop would run beside the
  // first.
  StopAllRoutines();
  StartRoutine(Co_Refresh());
}

Routine OnlineRewardPanel::Co_Refresh() {
  // The wait stands in the loop's step, so the first pass runs at once.
  for (;; co_await Wait{1}) {
    CheckCurrent();
    txt_passed->SetText(TimeEx::ToTimeString(User::data()->time_m));
  }
}

void OnlineRewardPanel::CheckCurrent() {
  if (IsFinishAll()) return;
  const Node& cell = tr_table->child(Claimed());
  cell.Find("able")->SetActive(IsAble());
  // This runs every second; without clearing, handlers would pile up and one tap would pay several
  // times.
  cell.Get<Button>()->on_click.Clear();
  if (IsAble()) cell.Get<Button>()->on_click.Add(this, &OnlineRewardPanel::GetReward);
}

void OnlineRewardPanel::GetReward() {
  // The same words in every language.
  User::GetReward(Next().second, "Online Reward");
  // Raised after paying, because `Next` depends on it. Written as `Claimed() + 1` so that a record
  // of -1 goes to 1; a plain increment would give 0 and offer the first milestone again.
  User::data()->onlineCheck = Claimed() + 1;
  Show();
}
