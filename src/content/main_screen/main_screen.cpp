/*
 * Assembles the main screen from its pieces. BuildMainScreen adds the MainScenePanel to the root
 * node first and passes it to the builders, which hang their nodes under that root, fill in the
 * panel's fields and bind the taps to its methods. The order of the calls is also the stacking
 * order, so later pieces lie over earlier ones. Positions count on a screen 1280 wide.
 */
#include "content/main_screen/main_screen.h"

#include "content/kit/window.h"
#include "content/pieces.h"
#include "meta/main_screen/main_scene_panel.h"
#include "meta/stages/pvp_start_panel.h"

namespace {

void BuildProfile(Ui screen, MainScenePanel& panel) {
  const Ui plate = screen.Panel("btn_power", "UI/plate").At(14, 12, 290, 80).OnClick(panel, &MainScenePanel::Btn_Power);
  panel.img_profile = plate.Panel("portrait", "UI/well").At(9, 9, 62, 62).Picture("img_profile").Fill(1);
  panel.txt_nick = plate.Label("txt_nick").At(82, 8, 196, 32).Left().Clipped();
  plate.Picture("icon", "Icons/icon_power").At(81, 42, 28, 28);
  panel.txt_power =
      plate.Label("txt_power", "", Theme::kLargeText).At(114, 39, 164, 34).Left().OneLine().Tint(Theme::kGold);
  MakeBadge(plate, "nick");
}

void BuildBalances(Ui screen, MainScenePanel& panel) {
  // Moves on by 148 with each pill, so the calls below set the order on screen: gem at 836, soul
  // at 984, gold at 1132. The last ends at 1266, which leaves the same 14 at the edge as the
  // profile has on the left.
  float x = 836;
  // `kind` gives the pill, its label and its picture their names, so a new balance needs a picture
  // "Icons/icon_" + `kind`.
  const auto balance = [&](const std::string& kind) {
    const Ui pill = screen.Panel(kind, "UI/pill").At(x, 18, 134, 38);
    x += 148;
    pill.Picture("icon", "Icons/icon_" + kind).Pin(Align::MiddleLeft, {46, 46}, {-8, 0});
    return pill.Label("txt_" + kind).Fill({38, 0, 12, 0}).Right().OneLine();
  };
  panel.txt_gem = balance("gem");
  panel.txt_soul = balance("soul");
  panel.txt_gold = balance("gold");
}

Ui MakeRepeatToggle(Ui parent) {
  const Ui box = parent.CheckBox("tg_repeat");
  box.Get<Image>().SetSprite(SceneSprite("UI/plate"));
  box["check"].Get<Image>().SetSprite(SceneSprite("Icons/icon_repeat"));
  // The unlit look of the toggle. As the first child it lies beneath "check", which covers it when
  // the toggle is on.
  box.Picture("off", "Icons/icon_repeat").Fill(7).Tint({0.85f, 0.62f, 1, 0.85f}).node().SetAsFirstSibling();
  // A child of "check", so the green ring is seen only together with it. The negative margin lets
  // it reach 7 beyond the picture.
  box["check"].Panel("ring", "UI/frame").Fill(-7).Tint(Theme::kGreen);
  return box;
}

// Hung on the screen and not on the stage header, since it lies below it: the header ends at 8 +
// 110 = 118 and the banner starts at 124. It starts out hidden.
PVPStartPanel& MakeDuelBanner(Ui screen) {
  const Ui banner = screen.Panel("pvpStartPanel", "UI/panel").Pin(Align::UpperCenter, {540, 84}, {0, 124}).Hidden();
  PopsIn(banner);
  auto& panel = banner.Add<PVPStartPanel>();
  banner.Picture("icon", "Icons/icon_pvp").At(20, 10, 64, 64);
  panel.txt_name = banner.Label("txt_name", "", Theme::kTitleText).At(96, 10, 270, 64).Left().Clipped();
  banner.Picture("crown", "Icons/icon_crown").At(372, 22, 38, 38);
  panel.txt_mmr = banner.Label("txt_mmr", "", Theme::kLargeText).At(414, 10, 108, 64).OneLine().Tint(Theme::kGold);
  return panel;
}

}  // namespace

void BuildStageHeader(Ui screen, MainScenePanel& panel) {
  const Ui header = screen.Group("stage").At(330, 8, 484, 110);
  panel.txt_stage = header.Label("txt_stage", "", Theme::kLargeText).At(58, 2, 368, 38).OneLine();

  const Ui timer = header.Group("timer").At(72, 42, 340, 28);
  panel.fill_timer = timer.BarFill("fill_timer", Theme::kGold);
  panel.txt_timer = timer.Label("txt_timer", "", Theme::kSmallText);
  panel.icon_boss_progress =
      timer.Picture("icon_boss_progress", "Icons/icon_boss").Pin(Align::MiddleRight, {46, 46}, {-20, 0});

  // Groups the bar with its text, so that the panel can switch both with one node.
  const Ui progress = header.Group("go_progress").At(72, 74, 340, 24);
  panel.go_progress = progress;
  panel.fill_progress = progress.BarFill("fill_progress", Theme::kRed);
  panel.txt_progress = progress.Label("txt_progress", "", Theme::kTinyText);
  // Takes the same place as the progress bar, at 72 against 74 with equal x and width, so only one
  // of the two can be readable at a time.
  panel.txt_damage = header.Label("txt_damage", "", Theme::kTitleText).At(72, 72, 340, 40).OneLine().Tint(Theme::kGold);

  panel.tg_repeat = MakeRepeatToggle(header).At(10, 32, 48, 48);
  panel.tg_repeat->on_value_changed.Add(&panel, &MainScenePanel::Toggle_Repeat);
  panel.btn_exit =
      header.IconButton("btn_exit", "Icons/icon_exit").At(424, 30, 54, 54).OnClick(panel, &MainScenePanel::Btn_ESC);
  panel.pvpStartPanel = &MakeDuelBanner(screen);
}

void BuildMainScreen(Ui windows) {
  const Ui screen = windows.Group("MainScenePanel");
  auto& panel = screen.Add<MainScenePanel>();
  // Comes first so that every button added later lies above it and gets its own taps. It has no
  // transition, so a press does not change its look.
  screen.Group("btn_tap").Clickable(Selectable::Transition::None).OnClick(panel, &MainScenePanel::Btn_Tap);
  BuildProfile(screen, panel);
  // The profile ends at 12 + 80 = 92, which leaves a gap of 8 above this box.
  BuildGuideQuest(screen.Group("GuideQuest").At(14, 100, 290, 84));
  BuildBalances(screen, panel);
  BuildStageHeader(screen, panel);
  BuildHeroStatus(screen, panel);
  BuildMenus(screen, panel);
}

void BuildGrowthWindows(Ui windows) {
  BuildStatWindow(windows);
  BuildProfileWindow(windows);
  BuildBoonWindow(windows);
}
