/*
 * Builds the attendance, online reward and mail windows, and registers the row templates for mail
 * and quests. A window builder calls MakeWindow for the frame and panel component, then hands the
 * panel the widgets it fills at run time. Attendance has a fixed number of cells, while the online
 * list holds a cell template to clone.
 */
#include "content/kit/window.h"
#include "content/pieces.h"
#include "content/rewards/quests.h"
#include "foundation/string_ex.h"
#include "meta/rewards/attendance_panel.h"
#include "meta/rewards/mailbox_panel.h"
#include "meta/rewards/online_reward_panel.h"

namespace {

using StringEx::L;

constexpr int kAttendanceDays = 14;
constexpr float kMailWidth = 706;

/// A cell with a heading, a reward, and the two marks of being ready and of being taken.
void BuildRewardCell(Ui cell, Vec2 size, const char* heading, const char* ready, const char* taken) {
  // No handler is attached here, and no child goes into a field: the names passed in for the two
  // marks are the handle on them, so they must match what the panel looks up.
  cell.Size(size.x, size.y).Skin("UI/row").Clickable();
  // Glow and rim hang under one group, so a single switch shows or hides both.
  const Ui mark = cell.Group(ready);
  mark.Picture("glow", "UI/glow").Pin(Align::MiddleCenter, {size.x, size.x}).Tint(Theme::kGold.WithAlpha(0.7f));
  mark.Panel("rim", "UI/frame").Tint(Theme::kGold);
  cell.Panel("heading", "UI/round").At(7, 7, size.x - 14, 32).Tint(Theme::kWell.WithAlpha(0.8f));
  cell.Label(heading).At(7, 7, size.x - 14, 32).OneLine().Tint(Theme::kGold);
  cell.Picture("img_icon").Pin(Align::MiddleCenter, {68, 68}, {0, 2});
  cell.Label("txt_count").Pin(Align::LowerCenter, {size.x - 12, 30}, {0, 10}).OneLine();
  // Made last, the cover lies over the heading, icon and count. The chain moves on to the tick, so
  // 72 by 72 is the size of the tick and not of the cover.
  cell.Panel(taken, "UI/round").Fill(3).Tint(Theme::kWell.WithAlpha(0.45f)).Picture("tick", "UI/check").Size(72, 72);
}

void BuildAttendanceWindow(Ui windows) {
  const auto window = MakeWindow<AttendancePanel>(windows, "AttendancePanel", "", {1012, 500});
  // The frame is made with an empty title; the panel is given both the words and the label.
  window.panel.key = "att";
  window.panel.title = "Attendance";
  window.panel.txt_title = window.title;
  window.body.Label("hint", L("AttendanceHint")).At(0, 0, 972, 34).Tint(Theme::kMuted);
  const Ui table = window.body.Group("tr_table").Fill({0, 46, 0, 0}).Grid({132, 172}, 7);
  window.panel.tr_table = table;
  for (int day = 0; day < kAttendanceDays; ++day) {
    // Cells are named by a day counted from zero, "0" to "13", which makes two rows of seven.
    BuildRewardCell(table.Group(std::to_string(day)), {132, 172}, "txt_day", "today", "img_check");
  }
}

void BuildOnlineWindow(Ui windows) {
  const auto window = MakeWindow<OnlineRewardPanel>(windows, "OnlineRewardPanel", L("Online Reward"), {886, 530});
  const Ui clock = window.body.Panel("clock", "UI/well").At(0, 0, 846, 60);
  clock.Picture("icon", "Icons/icon_timeReward").At(14, 8, 44, 44);
  clock.Label("hint", L("PlayedThisMonth")).At(70, 4, 480, 52).Left().Tint(Theme::kMuted);
  window.panel.txt_passed =
      clock.Label("txt_passed", "", Theme::kLargeText).Fill({560, 4, 22, 4}).Right().OneLine().Tint(Theme::kGold);
  const Ui table = window.body.Group("list").Fill({6, 74, -8, 0}).Scrolling("tr_table").Grid({132, 172}, 6);
  table.Clonable("cell", [](Ui cell) { BuildRewardCell(cell, {132, 172}, "txt_time", "able", "check"); });
  window.panel.tr_table = table;
}

void BuildMailRow(Ui row) {
  auto& item = row.Size(kMailWidth, 100).Skin("UI/row").Add<MailItem>();
  // The whole row takes the click. The claim panel on its right is only a picture of a button,
  // with no handler of its own.
  row.OnClick(item, &MailItem::OnClick);
  const Ui well = row.Panel("slot", "UI/well").At(10, 9, 80, 80);
  item.img_icon = well.Picture("img_icon").Fill(10);
  item.txt_count = well.Label("txt_count", "", Theme::kTinyText).Fill(5).Aligned(Align::LowerRight).Clipped();
  item.txt_title = row.Label("txt_title").At(104, 14, 440, 34).Left().Clipped();
  item.txt_detail = row.Label("txt_detail", "", 20).At(104, 52, 440, 30).Left().Clipped().Tint(Theme::kGold);
  row.Panel("claim", "UI/button_green").At(560, 19, 132, 60).Label("Text", L("Claim")).Fill({8, 4, 8, 9}).OneLine();
}

void BuildMailbox(Ui windows) {
  const auto window = MakeWindow<MailboxPanel>(windows, "MailboxPanel", L("Mail"), {760, 540});
  const Ui list = window.body.Scrolling("tr_contents").Column();
  window.panel.tr_contents = list;
  // The hint is a child of the body and not of the list, so the column does not lay it out as a
  // row.
  MakeEmptyHint(window.body, list, "Icons/icon_mailbox", L("NoMail"));
}

}  // namespace

void RegisterRewardTemplates() {
  RegisterWidget("PrefabLibrary/mail_item", BuildMailRow);
  // The path comes from the shared constant, so registration and the code that asks for a row
  // cannot drift apart.
  RegisterWidget(kQuestRowPath, BuildQuestRow);
}

void BuildRewardWindows(Ui windows) {
  BuildQuestsWindow(windows);
  BuildAttendanceWindow(windows);
  BuildOnlineWindow(windows);
  BuildMailbox(windows);
}
