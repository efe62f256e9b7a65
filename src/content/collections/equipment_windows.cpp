/*
 * Lays out three equipment windows: the list of equipment with its totals, the index of items, and
 * the full-screen show of an enhancement. Each builder adds the panel or item component first,
 * then creates widgets and stores them in its fields, which is how the game code reaches them
 * later. Taps are bound to methods of those components. Texts that change are left empty here.
 */
#include "content/collections/collection_pieces.h"
#include "foundation/string_ex.h"
#include "game/records/kinds.h"
#include "meta/equipment/enhance_panel.h"
#include "meta/equipment/equip_panel.h"
#include "meta/equipment/index_panel.h"

namespace {

using StringEx::L;

constexpr Vec2 kCard{433, 128};
constexpr float kCell = 112;

void BuildEquipRow(Ui row) {
  auto& item = row.Add<EquipItem>();
  const Ui portrait = MakePortrait(row, "btn_index", 106).OnClick(item, &EquipItem::Btn_Index);
  item.img_icon = portrait.Picture("img_icon").Fill(12);

  portrait.Picture("hint", "Icons/icon_index").Pin(Align::LowerRight, {30, 30}, {3, 3});
  // Both fields point to the same label, so whatever is written through one replaces what the
  // other wrote.
  item.txt_name = item.txt_type = row.Label("txt_type").At(126, 5, 150, 28).Left().OneLine();
  item.txt_lv = row.Label("txt_lv", "", 20).At(280, 5, 86, 28).Right().Tint(Theme::kGold);
  item.txt_desc = row.Label("txt_desc", "", Theme::kTinyText).At(126, 31, 196, 58).Aligned(Align::UpperLeft).OneLine();

  const CountBar bar = MakeCountBar(row);
  bar.root.At(140, 90, 182, kCountBarHeight);
  item.fill_count = bar.fill;
  item.txt_count = bar.text;
  // The coin spans 122 to 156 and so overlaps the left end of the well, which begins at 140.
  item.icon_coin = row.Picture("icon_coin").At(122, 88, 34, 34);

  row.IconButton("btn_nextdesc", "Icons/icon_help", ButtonStyle::Light)
      .At(375, 6, 48, 48)
      .OnClick(item, &EquipItem::Btn_NextDesc);
  const Ui up =
      row.TextButton("btn_up", L("UP"), ButtonStyle::Green).At(329, 56, 94, 64).OnClick(item, &EquipItem::Btn_Up);
  item.btn_up = up;
  // Comes after the button has been placed, since the helper reads its width.
  item.txt_chance = MakeUpButton(up, "txt_chance");
}

void BuildEquipWindow(Ui windows) {
  const auto window = MakeWindow<EquipPanel>(windows, "EquipPanel", L("Equipment"), kCollectionWindow);
  const CollectionBody body = MakeCollectionBody(window, "");
  // Two cards take 2 * 433 = 866 of the 874 units in a row, which leaves 8 for the gap between
  // them.
  window.panel.tr_content = body.list.Grid(kCard, 2, Theme::kGap, Align::UpperLeft);
  window.panel.txt_total = body.total;
  // One row for each member of the enum, named after it, so a new type of equipment gets its row
  // without a change here.
  for (const auto& [type, name] : EnumEx::Members<EquipType>())
    BuildEquipRow(body.list.Panel(std::string(name), "UI/row").Size(kCard.x, kCard.y));
  // Added after the rows, so it takes the next free cell of the same grid and scrolls along with
  // them.
  body.list.Panel("hint", "UI/well")
      .Label("Text", L("EquipHint"), Theme::kSmallText)
      .Fill({24, 10, 24, 10})
      .Tint(Theme::kMuted);
}

void BuildIndexCell(Ui cell) {
  auto& item = cell.Size(kCell, kCell).Skin("UI/round_outlined").Tint(kPortraitColor).Add<IndexItem>();
  cell.OnClick(item, &IndexItem::OnClick);
  item.img_icon = cell.Picture("img_icon").Fill(14);
  item.txt_name =
      cell.Label("txt_name", "", Theme::kSmallText).Pin(Align::LowerCenter, {kCell - 8, 24}, {0, 5}).OneLine();
}

void BuildIndexWindow(Ui windows) {
  const auto window = MakeWindow<IndexPanel>(windows, "IndexPanel", "", {786, 600});
  window.body.Label("hint", L("IndexHint"), Theme::kSmallText)
      .Pin(Align::LowerCenter, {740, 28}, {0, -4})
      .OneLine()
      .Tint(Theme::kMuted);
  // The inset of 34 at the bottom keeps the shelf clear of the hint, which is 28 high.
  const Ui view = window.body.Panel("shelf", "UI/well").Fill({0, 0, 0, 34}).Group("view").Fill({12, 10, 6, 10});
  const Ui grid = view.Scrolling("tr_content").Grid({kCell, kCell}, 6);
  // Describes a single cell to be cloned, where the equipment window builds its rows outright.
  grid.Clonable("cell", BuildIndexCell);
  window.panel.txt_title = window.title;
  window.panel.tr_content = grid;
  window.panel.scrollRect = view;
}

void BuildEnhanceWindow(Ui windows) {
  const Ui root = windows.Solid("EnhancePanel", Theme::kBackdrop.WithAlpha(0.8f)).Blocking();
  auto& panel = root.Add<EnhancePanel>();
  const Ui band = root.Solid("bg", Colors::kBlack).Size(kCanvasSize.x, 440);
  // The glow and the rays are 900 and 1000 units across, far taller than the band, and the mask
  // cuts them off at its edges.
  band.Add<RectMask>();
  panel.bg = band;
  // Half of the band's height of 440 to either side, so the two numbers have to change together.
  for (const float y : {-220.0f, 220.0f})
    root.Solid("edge", Theme::kGold).Pin(Align::MiddleCenter, {kCanvasSize.x, 4}, {0, y});

  const Ui stage = band.Group("stage").Pin(Align::MiddleCenter, {280, 280}, {0, -34});
  stage.Picture("glow", "UI/glow").Size(900, 900).Tint(Colors::kWhite.WithAlpha(0.22f));
  // The signs differ, so the two sets of rays turn against each other, and at unequal speeds.
  for (const float turn : {40.0f, -28.0f}) {
    const Ui rays = stage.Picture("circle", "UI/rays").Size(1000, 1000).Tint(Colors::kWhite.WithAlpha(0.14f));
    Turns(rays, turn);
    panel.circles.push_back(rays);
  }
  // The chance fills the ring from the bottom, up both sides at once.
  const auto half_rings = [&](const std::string& name, Color color, Ref<Image>& left, Ref<Image>& right) {
    // Each half is a window 140 wide that masks a whole circle of 280, pinned to the window's
    // outer edge. The left window covers 0 to 140 of the stage and the right one 140 to 280, yet
    // both circles span 0 to 280, so the halves join into one ring. For an even fill, both images
    // need the same amount.
    for (Ref<Image>* half : {&left, &right}) {
      const Ui window = stage.Group(name).Fill({half == &left ? 0.0f : 140, 0, half == &left ? 140.0f : 0, 0});
      window.Add<RectMask>();
      *half = window.Picture("ring", "UI/circle")
                  .Pin(half == &left ? Align::MiddleLeft : Align::MiddleRight, {280, 280})
                  .Tint(color);
      (*half)->fill_from = Image::FillFrom::Bottom;
    }
  };
  // From here the circles are stacked from back to front: the track reaches 6 units beyond the
  // rings, and the plate, inset by 18, covers their middle and leaves a band 18 wide in view. The
  // gold fill comes after the chance, so it lies over it.
  stage.Picture("track", "UI/circle").Fill(-6).Tint(Theme::kWell);
  half_rings("fill_chance", Theme::kButton, panel.fill_chance, panel.fill_chance2);
  half_rings("fill", Theme::kGold, panel.fill, panel.fill2);
  stage.Picture("plate", "UI/circle").Fill(18).Tint(kPortraitColor);
  panel.txt_title = root.Label("txt_title", "", 40).Pin(Align::MiddleCenter, {900, 56}, {0, 166});
  panel.icon = stage.Picture("icon").Size(160, 160);
}

}  // namespace

void BuildEquipmentWindows(Ui windows) {
  BuildEquipWindow(windows);
  BuildIndexWindow(windows);
  BuildEnhanceWindow(windows);
}
