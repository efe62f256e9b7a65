/*
 * Shows a cycle of daily rewards and pays today's once. The day count and the claimed flag live in
 * the player's record under names built from `key`, so the same code serves any table with such
 * fields. `Show` marks the past days and leaves today's cell to `RefreshToday`, which also sets
 * the badge.
 */
#include "meta/rewards/attendance_panel.h"

#include "foundation/data_ex.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/rewards/reward_cell.h"
#include "platform/controls.h"
#include "ui/popups/noti_badges.h"

// A negative count is taken as 0, and a count past the end wraps: 30 in a cycle of 28 is cell 2.
// The table needs at least one cell, as their number is the divisor.
int AttendancePanel::Today() const { return std::max(DataEx::GetField<int>(*User::data(), key), 0) % CYCLE(); }
// Returns a reference into the record, so assigning to it marks the day as claimed.
bool& AttendancePanel::Taken() const { return DataEx::FieldOf<bool>(*User::data(), key + "Check"); }

Resource& AttendancePanel::RewardOf(int day) const {
  auto& table = DataEx::FieldOf<OrderedMap<int, Resource>>(GameData::meta(), key);
  // A table shorter than the cycle starts over.
  return table.at(day % std::max(static_cast<int>(table.size()), 1));
}

void AttendancePanel::Init() {
  UIWindow::Init();
  txt_title->SetText(StringEx::L(title));
  RefreshToday();
  if (User::data()->IsTutorialOver() && !Taken()) Show();
}

void AttendancePanel::Show() {
  UIWindow::Show();
  for (int day = 0; day < CYCLE(); ++day) {
    const Node& cell = tr_table->child(day);
    cell.Find("txt_day")->Get<Text>()->SetText(std::to_string(day + 1));
    ShowRewardIn(cell, RewardOf(day));
    cell.Find("img_check")->SetActive(false);
    cell.Find("today")->SetActive(false);
    if (day < Today()) SetPassed(cell);
  }
  RefreshToday();
}

void AttendancePanel::RefreshToday() {
  const Node& cell = tr_table->child(Today());
  cell.Find("today")->SetActive(!Taken());
  // Cleared before adding, so that repeated refreshes leave one handler and not several.
  cell.Get<Button>()->on_click.Clear();
  cell.Get<Button>()->on_click.Add(this, &AttendancePanel::GetReward);
  // Must follow the adding of the handler, which it removes again from a claimed day.
  if (Taken()) SetPassed(cell);
  NotiBadges::Noti(key, !Taken());
}

void AttendancePanel::SetPassed(const Node& cell) {
  cell.Find("today")->SetActive(false);
  cell.Find("img_icon")->Get<Image>()->SetColor({0.2f, 0.2f, 0.2f, 1});
  cell.Find("img_check")->SetActive(true);
  cell.Find("txt_count")->Get<Text>()->SetColor(Colors::kGray);
  cell.Get<Button>()->on_click.Clear();
}

void AttendancePanel::GetReward() {
  // Sets the flag and tests its old value in one step, so a second call pays nothing.
  if (std::exchange(Taken(), true)) return;
  RefreshToday();
  User::GetReward(RewardOf(Today()), StringEx::L(title));
}
