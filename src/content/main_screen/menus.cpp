/*
 * Builds the buttons round the edge of the main screen that open windows, and a few that call the
 * panel directly. Most of them are rows of Entry, which pass through Wire for their tap, badge and
 * gate, so a new window usually needs only another row and its picture. Windows are named by
 * strings that reach MainScenePanel::ShowWindow at the tap, so the compiler does not catch a wrong
 * name.
 */
#include "content/dialogs/dialogs.h"
#include "content/kit/window.h"
#include "content/main_screen/main_screen.h"
#include "content/pieces.h"
#include "foundation/string_ex.h"
#include "meta/main_screen/main_scene_panel.h"
#include "meta/quests/activate_with_level.h"
#include "meta/stages/stages_panel.h"
#include "platform/device.h"
#include "ui/windows/um.h"

namespace {

/// When a button appears: at a step of the guide, or at a highest stage.
struct Gate {
  // Zero means no condition of that kind. With both at zero the button gets no activator at all.
  int guide_step = 0, stage = 0;
};

// Both fields keep their zeros, so ApplyGate leaves the button alone.
constexpr Gate kFromTheStart;
/// The guide asks for a special stage at step 3 and for summons at step 5, and ends with step 6.
constexpr Gate kWithSpecialStages{.guide_step = 3};
constexpr Gate kWithSummons{.guide_step = 5};
constexpr Gate kAfterTheGuide{.guide_step = 6};

/// The button "btn_" + `name`, with the picture "Icons/icon_" + `name`.
struct Entry {
  // `badge` is a key of its own and cannot be derived from `window`: StatPanel uses "stat_pn" and
  // ShopPanel "btn_shop". An empty one means no badge.
  std::string name, window, badge;
  Gate gate;
  /// The key of its caption, where it has one.
  std::string caption;
};

void ApplyGate(Ui button, Gate gate) {
  if (gate.guide_step == 0 && gate.stage == 0) return;
  auto& activator = button.Add<ActivateWithLevel>();
  activator.unlockTut = gate.guide_step;
  activator.unlockStage = gate.stage;
}

void Wire(Ui button, const Entry& entry, MainScenePanel& panel) {
  // The window's name is copied because the entries are gone once the builder returns, long before
  // a tap. The panel is held by reference and has to outlive the button.
  button.OnClick([&panel, window = entry.window] { panel.ShowWindow(window); });
  if (!entry.badge.empty()) MakeBadge(button, entry.badge);
  ApplyGate(button, entry.gate);
}

void BuildBottomBar(Ui screen, MainScenePanel& panel) {
  // The order here is the order from left to right.
  const Entry entries[] = {
      {"stat", "StatPanel", "stat_pn", kFromTheStart, "Stats"},
      {"equip", "EquipPanel", "EquipPanel", kWithSummons, "Equipment"},
      {"artifacts", "ArtifactsPanel", "ArtifactsPanel", kAfterTheGuide, "Artifacts"},
      {"gods", "GodsPanel", "GodsPanel", kAfterTheGuide, "Gods"},
      {"spirits", "SpiritsPanel", "SpiritsPanel", kAfterTheGuide, "Spirits"},
      {"summon", "SummonPanel", "", kWithSummons, "Summon"},
      {"stages", "StagesPanel", "StagesPanel", kWithSpecialStages, "Stages"},
      {"shop", "ShopPanel", "btn_shop", kAfterTheGuide, "Shop"},
  };
  // Takes the taps that fall between the buttons, which would otherwise reach the tap area under
  // the whole screen. It ends at 614 + 106 = 720.
  const Ui bar = screen.Solid("menu", Color::Hex(0x231d3b)).At(0, 614, 1280, 106).Blocking();
  bar.Solid("edge", Theme::kInk).At(0, 0, 1280, 4);
  float x = 18;
  for (const Entry& entry : entries) {
    const Ui place = bar.Group("place").At(x, 12, 150, 88);
    // Spreads eight places evenly: the last starts at 18 + 7 * 156.3 = 1112.1 and ends at 1262.1,
    // leaving about 18 on the right as on the left. A ninth entry needs a smaller step and width.
    x += 156.3f;
    // What the button covers once it has appeared.
    const Ui vacancy = place.Panel("locked", "UI/well").Fill(8);
    vacancy.Picture("lock", "UI/lock").Size(34, 34).Tint({0.62f, 0.58f, 0.85f, 0.55f});

    // A sibling of the lock's plate and not its parent, so the lock stays in view while the gate
    // keeps the button away.
    const Ui button = place.Group("btn_" + entry.name).Skin(ButtonStyle::Plain);
    button.Picture("icon", "Icons/icon_" + entry.name).Pin(Align::UpperCenter, {52, 52}, {0, 2});
    button.Label("Text", StringEx::L(entry.caption), 20).At(8, 51, 134, 28).OneLine();
    Wire(button, entry, panel);
  }
}

// Holds four buttons at most: 4 * 60 + 3 * 6 = 258 of the 266, while a fifth would need 324.
// Captions are not shown here. The row is returned so that a caller can find a button by its name.
Ui MakeCornerRow(Ui screen, float y, std::initializer_list<Entry> entries, MainScenePanel& panel) {
  const Ui row = screen.Group("corner").At(1000, y, 266, 60).Row(6, Align::MiddleRight);
  for (const Entry& entry : entries) {
    Wire(row.IconButton("btn_" + entry.name, "Icons/icon_" + entry.name).Size(60, 60), entry, panel);
  }
  return row;
}

void BuildChatLine(Ui screen, MainScenePanel& panel) {
  const Ui line = screen.Panel("btn_chat", "UI/round").At(14, 556, 330, 48).Tint(Theme::kWell.WithAlpha(0.6f));
  line.Picture("icon", "Icons/icon_chat").At(8, 7, 34, 34);
  panel.txt_lastMsg =
      line.Label("txt_lastMsg", StringEx::L("Chat"), Theme::kSmallText).Fill({48, 0, 10, 0}).Left().Clipped();
  // Wire does not read the entry's name, and the empty badge makes it skip the badge, so two
  // fields are enough.
  Wire(line, {.window = "ChatPanel", .gate = kAfterTheGuide}, panel);
}

void BuildTools(Ui screen, MainScenePanel& panel) {
  const Ui tools = screen.Group("tools").At(1000, 478, 266, 52).Row(6, Align::MiddleRight);
  // Asked once, while the screen is built. With both extra buttons the row takes 68 + 68 + 52 + 52
  // + 18 = 258 of its 266.
  if (Device::IsEditor()) {
    tools.TextButton("btn_cheat", "Dev", ButtonStyle::Red).Size(68, 52).OnClick(panel, &MainScenePanel::Btn_Cheat);
    // The panel is looked up at the tap, so the stage window need not exist when this button is
    // made.
    tools.TextButton("btn_test_stage", "Test", ButtonStyle::Red).Size(68, 52).OnClick([] {
      UM::Get<StagesPanel>()->Test_Stage();
    });
  }
  tools.IconButton("btn_save", "Icons/icon_save").Size(52, 52).OnClick(panel, &MainScenePanel::Btn_Save);
  tools.IconButton("btn_screen", "Icons/icon_moon").Size(52, 52).OnClick(panel, &MainScenePanel::Btn_Screen);
}

void BuildGifts(Ui screen, MainScenePanel& panel) {
  const Ui gifts = screen.Group("gifts").At(1000, 540, 266, 68).Row(8, Align::MiddleRight);
  const Ui boxes =
      gifts.IconButton("btn_rbox", "Icons/icon_rbox").Size(68, 68).OnClick(panel, &MainScenePanel::Btn_Rbox);
  MakeBadge(boxes, "btn_rbox");
  // The gate sits on the same node as the badge, so both appear together.
  ApplyGate(boxes, kWithSummons);

  const Ui ads = gifts.Group("btn_ads").Size(68, 68);
  BuildAdsButton(ads);
  ApplyGate(ads, kAfterTheGuide);
}

}  // namespace

// The lower right edge is tightly stacked: the ticker takes 440 to 474, the tools 478 to 530, the
// gifts 540 to 608, and the bar starts at 614. A taller row has to push its neighbours.
void BuildMenus(Ui screen, MainScenePanel& panel) {
  BuildBottomBar(screen, panel);
  MakeCornerRow(screen, 70,
                {{"ranks", "RankPanel", "", {.stage = 3}},
                 {"quests", "QuestsPanel", "quest", kAfterTheGuide},
                 {"mailbox", "MailboxPanel", "btn_mailbox", kFromTheStart},
                 {"settings", "SettingsPanel", "", kFromTheStart}},
                panel);
  const Ui rewards = MakeCornerRow(screen, 138,
                                   {{"passes", "PassesPanel", "pass", {.stage = 2}},
                                    {"attendance", "AttendancePanel", "att", kAfterTheGuide},
                                    {"timeReward", "OnlineRewardPanel", "online", kAfterTheGuide}},
                                   panel);
  // Found by "btn_" and the entry's name, so renaming that entry means changing this key too.
  panel.btn_timeReward = rewards["btn_timeReward"];
  BuildChatLine(screen, panel);
  BuildTicker(screen.Group("Radio").At(896, 440, 370, 34));
  BuildTools(screen, panel);
  BuildGifts(screen, panel);
}
