/*
 * Builds the stat window, with a soul half and a rune half, and the profile window with the
 * dressed figure and the list of final stats. Both halves get their rows from MakeColumns, and a
 * finishing function adds the buttons in which they differ. The builders only create the widgets
 * and store them in the panels and row items; levels, titles and prices are left blank. In each
 * half the panel component has to exist before its builder runs, because the builder writes into
 * it and binds taps to it.
 */
#include "content/kit/window.h"
#include "content/main_screen/main_screen.h"
#include "foundation/string_ex.h"
#include "meta/stats/final_stat_panel.h"
#include "meta/stats/stat_panel.h"

using StringEx::L;

namespace {

/// The stats of one column, which a coloured heading names.
struct StatGroup {
  // A key for L, not the text that is shown.
  const char* heading;
  Color color;
  std::vector<const char*> stats;
};

// Three columns with gaps of 12 make 3 * 368 + 2 * 12 = 1128, which is the window's width of 1168
// less 40.
constexpr Vec2 kRow{368, 92};

/// Lays the rows of one half out in three columns, and returns the columns. `finish` adds what differs between halves.
template <class Item>
std::vector<Ref<Node>> MakeColumns(Ui half, void (*finish)(Ui row, Item& item)) {
  // The first group has to stay at three stats: MakeCorner puts a panel on the fourth place of its
  // column, and a fourth row would lie under it.
  const StatGroup groups[] = {{"stats_body", Theme::kGreen, {"hp", "rgn", "tuf"}},
                              {"stats_offence", Color::Hex(0xff9a62), {"atk", "mag", "acc", "cri"}},
                              {"stats_defence", Theme::kBlue, {"def", "res", "eva", "crr"}}};
  std::vector<Ref<Node>> columns;
  for (const StatGroup& group : groups) {
    // Uses the number of columns finished so far, so it has to come before the push_back. The
    // columns start at 0, 380 and 760.
    const float x = static_cast<float>(columns.size()) * (kRow.x + 12);
    half.Label("heading", L(group.heading), 20).At(x + 10, 0, kRow.x - 20, 30).Left().Tint(group.color);
    const Ui column = half.Group("column").At(x, 34, kRow.x, 400).Column();
    columns.push_back(column);
    for (const char* stat : group.stats) {
      // The stat's key becomes the name of the row's node. Nothing else set here tells which stat
      // a row stands for, so the keys are not free to change.
      const Ui row = column.Panel(stat, "UI/row").Size(kRow.x, kRow.y);
      auto& item = row.Add<Item>();
      item.icon = row.Panel("well", "UI/well").At(10, 13, 64, 64).Picture("icon").Fill(7);
      item.txt_title = row.Label("txt_title").At(84, 8, 184, 34).Left().OneLine();
      item.txt_lv = row.Label("txt_lv", "", 20).At(84, 46, 140, 30).Left().OneLine().Tint(Theme::kGold);
      // Comes last, when the shared parts are in place. Its parameter also decides the row's type:
      // FinishSoulRow makes Item a StatItemSoul.
      finish(row, item);
    }
  }
  return columns;
}

// The level ends at 84 + 140 = 224, so the down button at 226 just clears it, and the up button
// ends at 358 of the row's 368.
void FinishSoulRow(Ui row, StatItemSoul& item) {
  item.btn_down = row.IconButton("btn_down", "UI/minus").At(226, 38, 48, 48).OnClick(item, &StatItemSoul::Btn_Down);
  item.btn_up =
      row.TextButton("btn_up", L("UP"), ButtonStyle::Green).At(278, 12, 80, 70).OnClick(item, &StatItemSoul::Btn_Up);
}

void FinishRuneRow(Ui row, StatItemRune& item) {
  const Ui button = row.TextButton("btn_up", L("UP"), ButtonStyle::Green).At(262, 12, 96, 70);
  item.btn_up = button.OnClick(item, &StatItemRune::Btn_Up);
  // Lifts the caption to between 5 and 33, which makes room for the price from 32 to 58 on a
  // button 70 high.
  button["Text"].At(6, 5, 84, 28);
  const Price price = MakePrice(button, "txt_price", "Icons/icon_rune", Theme::kSmallText);
  price.root.At(4, 32, 88, 26);
  item.txt_price = price.amount;
}

/// The free place under the shortest column.
Ui MakeCorner(Ui half) {
  // The columns start at 34, below their headings, and three rows with their gaps come first. The
  // sum is right only while the columns keep Theme::kGap between rows.
  return half.Panel("summary", "UI/well").At(0, 34 + 3 * (kRow.y + Theme::kGap), kRow.x, kRow.y);
}

void BuildSoulHalf(Ui half, StatPanelSoul& soul) {
  soul.trs_content = MakeColumns(half, FinishSoulRow);
  const Ui summary = MakeCorner(half);
  summary.Label("total", L("Total Level"), Theme::kSmallText).At(10, 10, 150, 28).OneLine().Tint(Theme::kMuted);
  soul.txt_lv = summary.Label("txt_lv", "", Theme::kTitleText).At(10, 38, 150, 42).OneLine().Tint(Theme::kGold);
  summary.Label("next", L("Next Level"), Theme::kSmallText).At(170, 10, 188, 28).OneLine().Tint(Theme::kMuted);
  const Price price = MakePrice(summary, "txt_price", "Icons/icon_soul", Theme::kTitleText);
  price.root.At(170, 38, 188, 42);
  soul.txt_price = price.amount;
  // Its offset of -60 lifts it out of the half, which starts 60 below the top of the body, into
  // the line of the tabs. As a child of the half it still disappears when the rune tab is chosen.
  soul.btn_reset = half.TextButton("btn_reset", L("Reset Stats"), ButtonStyle::Red)
                       .Pin(Align::UpperRight, {190, 52}, {0, -60})
                       .OnClick(soul, &StatPanelSoul::Btn_ResetStat);
}

void BuildRuneHalf(Ui half, StatPanelRune& rune) {
  rune.trs_content = MakeColumns(half, FinishRuneRow);
  const Ui hint = MakeCorner(half);
  hint.Picture("icon", "BG-assets/meteo0").At(12, 12, 68, 68);
  hint.Label("text", L("rune_hint"), Theme::kSmallText).Fill({92, 6, 12, 6}).Left().Tint(Theme::kMuted);
}

/// One worn piece at its place on the figure, given in world units from the feet.
Ui Wear(Ui figure, std::string name, std::string_view sprite, Vec2 anchor, Vec2 pivot, float scale) {
  const Ui piece = figure.Picture(std::move(name), sprite).Size(1, 1);
  // The pivot is the point of the sprite that comes to lie on `anchor`. Weapon and helm take
  // theirs from a sprite, while armour and the sub piece use their middle.
  piece.rect().SetPivot(pivot);
  piece.rect().SetAnchoredPosition(anchor * kPixelsPerUnit);
  piece.node().SetLocalScale(scale);
  return piece;
}

void BuildFigure(Ui stand, FinalStatPanel& panel) {
  stand.Panel("sky", "UI/round").Fill(3).Tint(Color::Hex(0x463a8c));
  stand.Picture("rays", "UI/rays").Size(340, 340).Tint(Theme::kGold.WithAlpha(0.22f));
  stand.Picture("shadow", "FX/shadow").Pin(Align::LowerCenter, {200, 50}, {0, 34});
  // The origin of all worn pieces, standing for the feet, 60 above the lower edge of the stand.
  const Ui figure = stand.Group("figure").Pin(Align::LowerCenter, {2, 2}, {0, 60});
  // Doubles the offsets as well as the sprites, so the pieces keep their places relative to each
  // other.
  figure.node().SetLocalScale(2);

  constexpr Vec2 kMiddle{0.5f, 0.5f};
  // The calls run from back to front: the weapon lies behind the body, and armour, helm and sub
  // piece lie over it.
  panel.img_weapon = Wear(figure, "img_weapon", "", {0.075f, 0.08f}, SceneSprite("Hero-assets/w0")->pivot, 1);
  // The one piece that the panel gets no reference to. It takes its native size here, while the
  // others are left at 1 x 1.
  Wear(figure, "body", "Hero-assets/run0", {}, SceneSprite("Hero-assets/run0")->pivot, 1).Get<Image>().SetNativeSize();
  panel.img_armor = Wear(figure, "img_armor", "", {0, 0.088f}, kMiddle, 0.6f);
  panel.img_helm = Wear(figure, "img_helm", "", {0.005f, 0.19f}, SceneSprite("Hero-assets/h0")->pivot, 1);
  panel.img_sub = Wear(figure, "img_sub", "", {-0.05f, 0.075f}, kMiddle, 0.52f);
}

}  // namespace

void BuildStatWindow(Ui windows) {
  const auto window = MakeWindow<StatPanel>(windows, "StatPanel", L("Stats"), {1168, 590});
  StatPanel& panel = window.panel;
  window.bar.IconButton("btn_help", "Icons/icon_help")
      .Pin(Align::MiddleRight, {52, 52}, {70, 0})
      .OnClick(panel, &StatPanel::Btn_Help);
  // Measured from the right, the help button takes 70 to 122, the runes 136 to 306 and the souls
  // 316 to 486, so the three stand clear of each other.
  MakeBalance(window.bar, "soul").Pin(Align::MiddleRight, {170, 40}, {316, 0});
  MakeBalance(window.bar, "rune").Pin(Align::MiddleRight, {170, 40}, {136, 0});

  // Both halves fill the same area below the tabs, so only one may be shown at a time. MakeTabs is
  // given each of them for that.
  const Ui soul = window.body.Group("StatPanelSoul").Fill({0, 60, 0, 0});
  const Ui rune = window.body.Group("StatPanelRune").Fill({0, 60, 0, 0});
  panel.soul = &soul.Add<StatPanelSoul>();
  panel.rune = &rune.Add<StatPanelRune>();
  BuildSoulHalf(soul, *panel.soul);
  BuildRuneHalf(rune, *panel.rune);
  MakeTabs(window.body.Group("tabs").At(0, 0, 400, 52),
           {{"tab_soul", L("Soul"), {soul}}, {"tab_rune", L("Rune"), {rune}}}, 180);
}

void BuildProfileWindow(Ui windows) {
  const auto window = MakeWindow<FinalStatPanel>(windows, "FinalStatPanel", L("Profile"), {800, 560});
  FinalStatPanel& panel = window.panel;
  BuildFigure(window.body.Panel("stand", "UI/well").At(0, 0, 380, 378), panel);

  // Starts 8 below the stand and ends at 386 + 72 = 458, level with the sheet beside it.
  const Ui name = window.body.Panel("name", "UI/row").At(0, 386, 380, 72);
  panel.txt_name = name.Label("txt_name", "", Theme::kLargeText).Fill({18, 0, 76, 0}).Left().Clipped();
  name.IconButton("btn_nick", "Icons/icon_edit", ButtonStyle::Blue)
      .Pin(Align::MiddleRight, {56, 56}, {9, 0})
      .OnClick(panel, &FinalStatPanel::Btn_Nick);

  const Ui sheet = window.body.Panel("sheet", "UI/row").At(392, 0, 368, 458);
  panel.txt_stat = sheet.Label("txt_stat", "", 24).Fill({72, 16, 20, 16}).Left().OneLine();
  // An icon beside each line of the list, whose groups are an empty line apart.
  const std::string lines[] = {"hp", "rgn", "tuf", "", "atk", "mag", "acc", "cri", "", "def", "res", "eva", "crr"};
  // Has to be set before the measuring below, because it changes the distance between lines.
  panel.txt_stat->line_spacing = 1.08f;
  panel.txt_stat->SetText("A\nA");
  // The height of two lines less that of one gives the exact step from line to line, whatever the
  // font adds above and below.
  const float two_lines = panel.txt_stat->preferred_height();
  panel.txt_stat->SetText("A");
  const float pitch = two_lines - panel.txt_stat->preferred_height();
  // The offsets count from the middle of the sheet. With 13 lines the first icon is 6 steps above
  // it, "acc" is on it and "crr" is 6 steps below. The text has to keep the same order and the
  // same empty lines, or the icons no longer match.
  float y = -pitch * static_cast<float>(std::size(lines) - 1) / 2;
  for (const std::string& stat : lines) {
    if (!stat.empty()) sheet.Picture(stat, "Icons/stat_" + stat).Pin(Align::MiddleLeft, {30, 30}, {30, y});
    // Also steps on for an empty entry, which leaves the gap between two groups.
    y += pitch;
  }
}
