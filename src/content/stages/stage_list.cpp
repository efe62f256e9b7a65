/*
 * Builds the window in which a player picks a mode and a level and enters. Its parts are a view of
 * the stage, a description with rewards, a strip of level buttons, facts about tickets and duels,
 * and the entrance buttons. The builders do not refresh one another: each part that depends on the
 * choice subscribes to the panel's on_chosen and updates itself from the mode and level it
 * receives. Several widgets share one place, and these handlers decide which of them show for a
 * mode.
 */
#include "battle/stage/stage_meta.h"
#include "content/kit/window.h"
#include "content/stages/stage_windows.h"
#include "foundation/string_ex.h"
#include "meta/stages/stages_panel.h"
#include "ui/widgets/item_slot.h"
#include "ui/widgets/ui_tabs.h"

using StringEx::L;

namespace {

/// How a mode is presented, in the order of `StageMode`.
struct ModeLook {
  // A text key, translated when the tabs are made.
  const char* caption;
  /// The normal mode shows the biome and the boss of the chosen level instead.
  const char *backdrop, *emblem;
  // Kinds of reward, which also end the icon names: "soul" shows Icons/icon_soul. A list longer
  // than kRewardSlots would not be shown in full.
  std::vector<std::string> rewards;
};

const ModeLook& LookOf(StageMode mode) {
  // Built on the first call and kept, so references to its rows stay valid. The enum's value is
  // the index: a new mode needs a row at the same position, or the lookup reads the wrong row or
  // runs past the end.
  static const ModeLook looks[] = {{"Adventure", "", "", {"soul", "gold", "gem"}},
                                   {"Soul", "soul", "BG-assets/obs_soul", {"soul", "gem"}},
                                   {"Gold", "gold", "BG-assets/obs_gold", {"gold", "gem"}},
                                   {"Rune", "volcano", "BG-assets/meteo0", {"rune"}},
                                   {"stage_pvp", "volcano", "Icons/icon_pvp", {"crown"}}};
  return looks[static_cast<size_t>(mode)];
}

constexpr Vec2 kView{560, 330};
// The side column starts at 560 + 16 = 576 and ends at 940.
constexpr float kSideX = kView.x + 16, kSideWidth = 364;
// As many as the longest list above, that of the adventure.
constexpr int kRewardSlots = 3;

/// A window on the stage, with its name over it.
void BuildView(Ui body, StagesPanel& panel) {
  const Ui view = body.Panel("view", "UI/well").At(0, 64, kView.x, kView.y);
  const Ui scenery = view.Group("scenery").Fill(5);
  // The backdrop, 896 by 512, is far larger than the view; the mask cuts off what sticks out.
  scenery.Add<RectMask>();
  // At this size and place the backdrop's ground line is 44 px above the bottom of the view.
  const Ui backdrop = scenery.Picture("backdrop").Pin(Align::LowerCenter, {896, 512}, {0, -185});
  // The ground line is 44 above the view's bottom, so 39 above that of the scenery, which is inset
  // by 5. The shadow spans 16 to 60 around it, and the boss, made later and so drawn on top,
  // stands at 34.
  scenery.Picture("shadow", "FX/shadow").Pin(Align::LowerCenter, {200, 44}, {0, 16});
  panel.img_boss = scenery.Picture("img_boss").Pin(Align::LowerCenter, {230, 170}, {0, 34});
  // Made after the scenery, so the rim covers its edges.
  view.Panel("rim", "UI/frame").Tint(Theme::kInk);
  const Ui plate = view.Panel("name", "UI/plate").Pin(Align::UpperCenter, {440, 54}, {0, 16});
  panel.txt_title = plate.Label("txt_title", "", Theme::kLargeText).Fill({14, 0, 14, 2}).OneLine();

  // Runs on each choice, long after this function has returned, so the local handle is captured by
  // value. The panel is captured by reference, as it owns the event.
  panel.on_chosen.Add([&panel, backdrop](StageMode mode, int level) {
    const ModeLook& look = LookOf(mode);
    const bool is_normal = mode == StageMode::Normal;
    // The level is looked up only in the normal mode; the other modes take a fixed backdrop from
    // the table.
    const std::string biome = is_normal ? StageMeta::GetNormalMeta(level).s->key : look.backdrop;
    backdrop.Get<Image>().SetSprite(SceneSprite("BG-assets/" + biome));
    // In the normal mode the boss picture is left untouched by this handler.
    if (!is_normal) panel.img_boss->SetSprite(SceneSprite(look.emblem));
  });
}

// Returns the strip so that BuildStageList can hide it in modes without levels.
Ui MakeLevelButtons(Ui body, StagesPanel& panel) {
  const Ui strip = body.Panel("levels", "UI/well").At(0, 404, kView.x, 74);
  const auto step = [&](const char* name, int add, float x) {
    // The format writes the sign out, giving "+10" or "-1". The step is captured by value because
    // the parameter is gone by the time of a click.
    return strip.TextButton(name, Format("{0:+#;-#}", add)).At(x, 9, 92, 56).OnClick([&panel, add] {
      panel.Btn_MoveStage(add);
    });
  };
  panel.btn_back10 = step("btn_back10", -10, 10);
  panel.btn_back = step("btn_back", -1, 110);
  panel.btn_next = step("btn_next", 1, 358);
  panel.btn_next10 = step("btn_next10", 10, 458);
  // Sits in the gap between the pairs of buttons: they end at 202 and begin again at 358.
  const Ui chosen = strip.Label("txt_level", "", Theme::kLargeText).At(206, 0, 148, 74).OneLine().Tint(Theme::kGold);
  // Levels count from zero inside and from one on screen, so level 0 reads "#1".
  panel.on_chosen.Add([chosen](StageMode, int level) { chosen.Get<Text>().SetText(Format("#{0}", level + 1)); });
  return strip;
}

/// A row with an icon, a caption and a value, which is the child `value_name`.
Ui MakeFact(Ui parent, const std::string& value_name, std::string_view icon, std::string_view caption) {
  const Ui row = parent.Panel("fact", "UI/well");
  row.Picture("icon", icon).Pin(Align::MiddleLeft, {40, 40}, {12, 0});
  row.Label("caption", caption, Theme::kSmallText).Fill({60, 0, 130, 0}).Left().OneLine().Tint(Theme::kMuted);
  // Callers fetch this label from the row by the same name. Its 116 px and the margin of 14 fill
  // the 130 that the caption leaves free.
  row.Label(value_name, "", Theme::kLargeText).Pin(Align::MiddleRight, {116, 44}, {14, 0}).Right().OneLine();
  return row;
}

void BuildDescription(Ui body, StagesPanel& panel) {
  const Ui sheet = body.Panel("about", "UI/row").At(kSideX, 64, kSideWidth, 266);
  panel.txt_desc = sheet.Label("txt_desc").At(18, 14, kSideWidth - 36, 130).Aligned(Align::UpperLeft);
  const Ui rewards = sheet.Group("go_reward").At(18, 146, kSideWidth - 36, 106);
  panel.go_reward = rewards;
  rewards.Label("caption", L("Reward"), Theme::kSmallText).At(0, 0, 200, 28).Left().Tint(Theme::kMuted);
  const Ui slots = rewards.Group("tr_reward").Fill({0, 30, 0, 0}).Row(Theme::kGap, Align::MiddleLeft);
  panel.tr_reward = slots;
  // A fixed set of slots is made once; the handler below shows, hides and fills them for the mode
  // chosen.
  for (int i = 0; i < kRewardSlots; ++i) MakeItemSlot(slots, Format("slot{0}", i), 72);

  panel.on_chosen.Add([&panel](StageMode mode, int) {
    // The key is built from the enumerator's own name, so StageMode::rune reads "about_rune".
    // Renaming an enumerator means renaming its text.
    panel.txt_desc->SetText(L("about_" + EnumEx::Name(mode)));
    const std::vector<std::string>& kinds = LookOf(mode).rewards;
    for (size_t i = 0; i < panel.rewardSlots.size(); ++i) {
      ItemSlot& slot = *panel.rewardSlots[i];
      // Slots beyond the mode's list are switched off and skipped, so kinds[i] stays in range.
      // With the single reward of the rune mode, only the first is shown.
      slot.SetActive(i < kinds.size());
      if (i >= kinds.size()) continue;
      slot.NormalSlotBase();
      slot.SetIcons(SceneSprite("Icons/icon_" + kinds[i]));
    }
  });
}

}  // namespace

void BuildStageList(Ui windows) {
  const auto window = MakeWindow<StagesPanel>(windows, "StagesPanel", L("Stages"), {980, 580});
  StagesPanel& panel = window.panel;
  const Ui body = window.body;
  BuildView(body, panel);
  BuildDescription(body, panel);
  const Ui levels = MakeLevelButtons(body, panel);

  // Lies exactly where the level buttons are; the last handler below never shows both.
  const Ui best_damage = MakeFact(body, "txt_high_rune", "Icons/icon_power", L("Best Damage")).At(0, 404, kView.x, 74);
  panel.txt_high_rune = best_damage["txt_high_rune"];
  // Rating and rank share the same strip in duels: 276 + 8 + 276 = 560, the width of the view.
  const Ui rating = MakeFact(body, "txt_mmr", "Icons/icon_crown", L("Duel Rating")).At(0, 404, 276, 74);
  panel.txt_mmr = rating["txt_mmr"];
  const Ui rank = MakeFact(body, "txt_rank_arena", "Icons/icon_ranks", L("Duel Rank")).At(284, 404, 276, 74);
  panel.txt_rank_arena = rank["txt_rank_arena"];

  // The free label, the tickets and the duels left take one place. The handler below switches the
  // first and the last, while the ticket row is handed to the panel as go_ticket.
  const Ui free = body.Label("free", L("Free entry"), 20).At(kSideX, 338, kSideWidth, 56).Tint(Theme::kGreen);
  const Ui tickets = MakeFact(body, "txt_ticket", "Icons/icon_ticket", L("Ticket")).At(kSideX, 338, kSideWidth, 56);
  panel.go_ticket = tickets;
  panel.txt_ticket = tickets["txt_ticket"];
  const Ui charges =
      MakeFact(body, "txt_ticket_pvp", "Icons/icon_pvp", L("Duels left")).At(kSideX, 338, kSideWidth, 56);
  panel.txt_ticket_pvp = charges["txt_ticket_pvp"];

  // The three entrances are made in the same place. The panel keeps all of them, and the handlers
  // here do not choose between them.
  const auto entrance = [&](const char* name, const char* caption, void (StagesPanel::*enter)()) {
    const Ui button = body.TextButton(name, L(caption), ButtonStyle::Green).At(kSideX, 404, kSideWidth, 74);
    button["Text"].Get<Text>().SetFontSize(Theme::kLargeText);
    return button.OnClick(panel, enter);
  };
  panel.btn_move = entrance("btn_move", "Go There", &StagesPanel::Btn_Move);
  panel.btn_try = entrance("btn_try", "Enter for a Ticket", &StagesPanel::Btn_Try);
  panel.btn_pvp = entrance("btn_pvp", "Find an Opponent", &StagesPanel::Btn_PVP);

  std::vector<TabPage> pages;
  // The pages follow the order of the enum, so a tab's index is the mode's value, which the cast
  // below relies on. They list no objects, since one set of widgets serves all modes.
  for (const auto& [mode, name] : EnumEx::Members<StageMode>())
    pages.push_back({Format("tab_{0}", name), L(LookOf(mode).caption)});
  // Five tabs of 181.6 take 908 px, which leaves 32 of the 940 for the four gaps.
  MakeTabs(body.Group("tabs").At(0, 0, body.width(), 54), pages, 181.6f).onTabChanged.Add([&panel](int tab) {
    // A change of tab before the panel has been initialised is ignored.
    if (panel.didInit) panel.Tab(static_cast<StageMode>(tab));
  });
  // Copies the handles, which are locals of this function, because the handler outlives it.
  panel.on_chosen.Add([=](StageMode mode, int) {
    // Adventure, soul and gold have levels. For rune the best damage takes the strip's place, and
    // for duels the rating and rank do.
    levels.node().SetActive(mode != StageMode::rune && mode != StageMode::pvp);
    free.node().SetActive(mode == StageMode::Normal);
    best_damage.node().SetActive(mode == StageMode::rune);
    for (const Ui fact : {rating, rank, charges}) fact.node().SetActive(mode == StageMode::pvp);
  });
}
