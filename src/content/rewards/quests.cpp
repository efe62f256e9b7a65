/*
 * Lays out a quest row, the quest window with its daily and repeating lists, and the guide's box
 * on the main screen. The window loads its row template by path and hands it to QuestsPanel
 * together with the two scrolling columns, which are left empty here. In both the rows and the
 * guide's box, a tap on the claim button goes straight to the component that holds the quest.
 */
#include "content/rewards/quests.h"

#include "content/kit/window.h"
#include "content/pieces.h"
#include "foundation/string_ex.h"
#include "meta/quests/guide_quest.h"
#include "meta/quests/quests_panel.h"
#include "platform/resources.h"
#include "ui/widgets/ui_tabs.h"

using StringEx::L;

void BuildQuestRow(Ui row) {
  row.Size(806, 92).Skin("UI/row");
  const Ui well = row.Panel("reward", "UI/well").At(10, 8, 74, 74);
  const Ui icon = well.Picture("icon_reward").Fill({12, 6, 12, 18});
  const Ui count = well.Label("txt_rcount", "", Theme::kSmallText).Fill(4).Aligned(Align::LowerCenter).OneLine();
  const Ui title = row.Label("txt_title").At(98, 10, 540, 32).Left().OneLine();
  const Ui bar = row.Group("progress").At(98, 48, 540, 26);
  const Ui fill = bar.BarFill("img_progress", Theme::kGreen);
  const Ui progress = bar.Label("txt_progress", "", Theme::kTinyText);
  const Ui claim = row.TextButton("btn_reward", L("Claim"), ButtonStyle::Green).At(656, 15, 136, 60);

  // One template serves both lists; only the row that is given a quest answers.
  auto& daily = row.Add<QuestItem>();
  // Both components point at the same widgets, and both are bound to the one claim button. A tap
  // therefore reaches GetReward on each, which relies on the one without a quest doing nothing.
  for (QuestRow* item : std::initializer_list<QuestRow*>{&daily, &row.Add<QuestRepeatingItem>()}) {
    item->icon_reward = icon;
    item->txt_rcount = count;
    item->txt_title = title;
    item->img_progress = fill;
    item->txt_progress = progress;
    item->btn_reward = claim.OnClick(*item, &QuestRow::GetReward);
  }
  // Made last so that it covers the whole row. Only the daily component gets it; a repeating quest
  // has no completed look.
  const Ui done = row.Panel("go_completed", "UI/round").Fill(2).Tint(Theme::kWell.WithAlpha(0.7f)).Hidden();
  // Covers the claim button with 2 to spare all round. The cover is inset by 2, so the stamp spans
  // 654 to 794 and 13 to 77 of the row, against 656 to 792 and 15 to 75 for the button.
  done.Panel("stamp", "UI/well").At(652, 11, 140, 64).Picture("check", "UI/check").Size(52, 52);
  daily.go_completed = done;
}

void BuildQuestsWindow(Ui windows) {
  const auto window = MakeWindow<QuestsPanel>(windows, "QuestsPanel", L("Quests"), {860, 640});
  window.panel.rowTemplate = Resources::LoadTemplate(kQuestRowPath);
  // The 64 on top leaves room for the tabs, which are 52 high, and a gap of 12.
  const Ui daily = window.body.Group("daily_list").Fill({0, 64, 0, 0});
  const Ui repeating = window.body.Group("repeating_list").Fill({0, 64, 0, 0});
  window.panel.tr_daily = daily.Scrolling("tr_daily").Column();
  window.panel.tr_repeating = repeating.Scrolling("tr_repeating").Column();

  const Ui strip = window.body.Group("tabs").At(0, 0, 820, 52);
  MakeTabs(strip, {{"tab_daily", L("DailyQuests"), {daily}}, {"tab_repeating", L("RepeatingQuests"), {repeating}}},
           190);
  // Looks the tab up by the name given to MakeTabs, so it has to come after that call.
  MakeBadge(strip["tab_daily"], "daily");
  MakeBadge(strip["tab_repeating"], "repeating");
}

void BuildGuideQuest(Ui box) {
  auto& guide = box.Skin("UI/plate").Add<GuideQuest>();
  guide.txt_title = box.Label("txt_title", "", Theme::kSmallText).At(14, 5, 264, 42).Left();
  const Ui bar = box.Group("progress").At(14, 49, 178, 22);
  guide.fill_progress = bar.BarFill("fill_progress", Theme::kGreen);
  guide.txt_progress = bar.Label("txt_progress", "", Theme::kTinyText).Fill(-2);
  guide.img_reward = box.Picture("img_reward").At(200, 44, 30, 30);
  guide.txt_reward = box.Label("txt_reward", "", Theme::kSmallText).At(232, 46, 52, 26).Left().OneLine();

  // Made after the texts and the bar, so it lies over them and a tap on the box claims the reward.
  // The tag hangs on it, so `btn` switches both.
  const Ui claim = box.Panel("btn", "UI/frame").Tint(Theme::kGold).OnClick(guide, &GuideQuest::Btn_Get);
  guide.btn = claim;
  // Stands outside the box: 110 beyond the right edge with a width of 104 leaves a gap of 6.
  const Ui tag = claim.Panel("tag", "UI/button_green").Pin(Align::MiddleRight, {104, 52}, {-110, 0});
  tag.Label("Text", L("Claim"), 20).Fill({6, 4, 6, 9}).OneLine();
  // The tag lies beyond the frame, so its own picture has to catch the taps, which then pass up to
  // the button above it.
  tag.Get<Image>().raycast_target = true;
  PopsIn(tag, 0.3f);
}
