/*
 * Builds the summon window and the window that reveals the prizes. The first is put together from
 * an altar, the hourly bonus, the recent summons and three buttons, whose builders receive the
 * panel and fill its fields as they go. The second holds a fixed set of boxes, each with its own
 * GachaItem, and buttons to skip or close. Both windows make their item slots through
 * MakePrizeSlot.
 */
#include "content/collections/collection_pieces.h"
#include "foundation/string_ex.h"
#include "meta/summons/gacha_panel.h"
#include "meta/summons/summon_panel.h"
#include "platform/particles.h"
#include "ui/widgets/item_slot.h"

namespace {

using StringEx::L;

constexpr int kHistorySlots = 12;
constexpr int kBoxSlots = 12;

/// A slot lit from behind, since a picture's ink outline is lost on the plain black frame.
ItemSlot& MakePrizeSlot(Ui parent, const char* name, float size) {
  ItemSlot& slot = MakeItemSlot(parent, name, size);
  // The light hangs from the frame's node, so it moves and scales with the slot.
  Ui(*slot.img_frame->node()).Picture("light", "UI/glow").Tint(Theme::kMuted.WithAlpha(0.75f));
  return slot;
}

// Layers are made from back to front: glow, rays, slot, rim. The mask is needed because the glow
// and the larger rays are 520 px wide, while the altar is 430 less 4 on each side, so 422. The two
// sets of rays turn in opposite directions.
void BuildAltar(Ui altar, SummonPanel& panel) {
  altar.Add<RectMask>();
  altar.Picture("glow", "UI/glow").Size(520, 520).Tint(Color::Hex(0x8a5cff, 0.55f));
  Turns(altar.Picture("rays", "UI/rays").Size(520, 520).Tint(Theme::kGold.WithAlpha(0.3f)), -14);
  Turns(altar.Picture("rays", "UI/rays").Size(380, 380).Tint(Theme::kBlue.WithAlpha(0.35f)), 22);
  panel.slot = &MakePrizeSlot(altar, "slot", 176);
  // The rim is 10 px larger than the slot, so 5 px of it show on each side.
  altar.Panel("rim", "UI/frame").Size(186, 186).Tint(Theme::kGold);
  altar.IconButton("btn_desc", "Icons/icon_help", ButtonStyle::Light)
      .Pin(Align::UpperRight, {52, 52}, {10, 10})
      .OnClick(panel, &SummonPanel::Btn_Desc);
}

void BuildBonus(Ui box, SummonPanel& panel) {
  box.Label("heading", L("HourlyBonus")).At(18, 8, 260, 32).Left().OneLine().Tint(Theme::kGold);
  const Price clock = MakePrice(box, "txt_remainRefreshBonus", "Icons/icon_time", Theme::kSmallText);
  clock.root.Pin(Align::UpperRight, {130, 32}, {8, 8});
  panel.txt_remainRefreshBonus = clock.amount;
  const Ui row = box.Group("items").Fill({10, 42, 66, 8}).Row(96);
  for (int i = 0; i < 3; ++i) {
    const Ui picture = row.Picture("bonus").Size(72, 72);
    // Both lists grow together, so one index gives a bonus picture and its factor.
    panel.bonusSlots.push_back(picture);
    // The factor is a child of the picture but stands beside it: it starts at 72, the picture's
    // right edge, and its 70 px fit into the 96 px gap before the next picture.
    panel.bonusTexts.push_back(
        picture.Label("factor").Pin(Align::LowerLeft, {70, 28}, {72, 4}).Left().Tint(Theme::kGreen));
  }
}

void BuildHistory(Ui box, SummonPanel& panel) {
  box.Label("heading", L("RecentSummons"), Theme::kSmallText).At(18, 6, 400, 28).Left().Tint(Theme::kMuted);
  // The slots are shown at 0.7 of their size, so their cells overlap.
  const auto make_grid = [box](const char* name) {
    // A gap of -32 puts the cells 88 px apart. Six columns then take 5 * 88 + 120 = 560 px and two
    // rows 88 + 120 = 208, which is exactly the size of the group. A change to the slot size or
    // the gap has to keep these in step.
    return box.Group(name).At(-1, 22, 560, 208).Grid({120, 120}, 6, -32, Align::UpperLeft);
  };
  // The wells have a grid of their own with the same geometry. It is made first, so no well is
  // drawn over a neighbouring slot where the cells overlap.
  const Ui places = make_grid("places"), grid = make_grid("slots");
  for (int i = 0; i < kHistorySlots; ++i) {
    places.Group("place").Panel("well", "UI/round").Size(78, 78).Tint(Theme::kPanel);
    ItemSlot& slot = MakePrizeSlot(grid, "drawn", 120);
    slot.node()->SetLocalScale(0.7f);
    // The effect goes on the first icon and leaves alone the slot's node, which carries the scale
    // of 0.7.
    PopsIn(Ui(*slot.icons[0]->node()));
    // The panel gets a plain pointer; the slot itself belongs to its node in the tree. The order
    // in the list is the order of the cells.
    panel.drawnSlots.push_back(&slot);
  }
}

// Returns the button without a handler, so the caller can attach one and keep the button if the
// panel needs it.
Ui SummonButton(Ui row, const char* name, std::string_view key, int price, ButtonStyle style) {
  const Ui button = row.TextButton(name, L(key), style).Size(300, 96);
  button["Text"].Pin(Align::MiddleCenter, {280, 34}, {0, -19}).Get<Text>().SetFontSize(Theme::kLargeText);
  const Price cost = MakePrice(button, "txt_price", "Icons/icon_gem");
  cost.root.Pin(Align::MiddleCenter, {200, 30}, {0, 15});
  // The sign is turned for display: a price of -50 reads "50", while a positive one would show a
  // minus.
  cost.amount.Get<Text>().SetText(std::to_string(-price));
  return button;
}

void BuildSummonWindow(Ui windows) {
  const auto window = MakeWindow<SummonPanel>(windows, "SummonPanel", L("Summon"), {1040, 590});
  SummonPanel& panel = window.panel;
  MakeBalance(window.bar, "gem").Pin(Align::MiddleRight, {170, 40}, {78, 0});
  // The altar ends at y 372, as does the history at 142 + 230, so both columns finish level above
  // the buttons at 390. Across, 430 + 12 + 558 fill the 1000 px that the row of buttons also
  // takes.
  BuildAltar(window.body.Panel("altar", "UI/well").At(0, 0, 430, 372).Group("inside").Fill(4), panel);
  BuildBonus(window.body.Panel("bonus", "UI/row").At(442, 0, 558, 134), panel);
  BuildHistory(window.body.Panel("history", "UI/row").At(442, 142, 558, 230), panel);

  const Ui buttons = window.body.Group("buttons").At(0, 390, 1000, 96).Row(24);
  // This button is not stored in the panel, unlike the other two.
  SummonButton(buttons, "btn_summon1", "SummonSmall", SummonPanel::Price, ButtonStyle::Green)
      .OnClick(panel, &SummonPanel::Btn_Summon1);
  panel.btn_10 = SummonButton(buttons, "btn_10", "SummonLarge", SummonPanel::kLargePrice, ButtonStyle::Gold)
                     .OnClick(panel, &SummonPanel::Btn_Summon10);
  const Ui equip = SummonButton(buttons, "btn_equip", "SummonEquip", SummonPanel::kLargePrice, ButtonStyle::Blue)
                       .OnClick(panel, &SummonPanel::Btn_SummonEquip);
  panel.btn_equip = equip;
  panel.txt_chanceEquip = equip.Label("txt_chanceEquip", "", Theme::kSmallText)
                              .Pin(Align::LowerRight, {96, 26}, {12, 20})
                              .Right()
                              .OneLine();
}

// The place must have its size before this call, because the slot takes its width from it. The
// chest belongs to the place and the prize is a separate group above it, so the two can be shown
// independently.
void BuildBox(Ui place) {
  place.Picture("chest", "Icons/icon_rbox").Fill(14);
  const Ui prize = place.Group("prize");
  auto& item = prize.Add<GachaItem>();
  item.place = place;
  const Ui body = prize.Group("body");
  PopsIn(body, 1.9f);
  item.slot = &MakePrizeSlot(body, "slot", place.width());
  body.Panel("rim", "UI/frame").Tint(Theme::kGold);
  // Made after the slot and the rim, so it covers them with the same picture as the chest.
  item.screen = body.Picture("screen", "Icons/icon_rbox");
  item.vfx = &prize.node().AddChild("vfx");
  auto& stars = item.vfx->Add<ParticleSystem>();
  stars.sprite = SceneSprite("FX/star");
  stars.start_color = Theme::kGold;
  // Switching the vfx node on is enough to fire the 14 stars; no separate call to play is needed.
  stars.play_on_enable = true;
  stars.burst = 14;
  stars.duration = 0;
  stars.start_size = 0.11f;
  stars.start_speed = 2;
  stars.drag = 3;
  stars.spin = 200;
}

void BuildRevealWindow(Ui windows) {
  const Ui root = windows.Solid("GachaPanel", Theme::kBackdrop.WithAlpha(0.96f)).Blocking();
  auto& panel = root.Add<GachaPanel>();
  root.Picture("glow", "UI/glow").Size(1100, 1100).Tint(Color::Hex(0x8a5cff, 0.35f));
  Turns(root.Picture("rays", "UI/rays").Size(900, 900).Tint(Theme::kGold.WithAlpha(0.16f)), -10);
  const Price heading = MakePrice(root, "txt_title", "Icons/icon_rbox", 44);
  heading.root.Pin(Align::UpperCenter, {900, 70}, {0, 90});
  panel.txt_title = heading.amount.Tint(Theme::kGold);

  const Ui grid = root.Group("tr_slots").Size(1000, 320).Grid({140, 140}, 6, 18, Align::MiddleCenter);
  panel.tr_slots = grid;
  // Six boxes of 140 with gaps of 18 take 930 of the 1000 px, and two rows take 298 of 320. More
  // than twelve boxes would need a taller grid.
  for (int i = 0; i < kBoxSlots; ++i) BuildBox(grid.Group("box").Size(140, 140));
  panel.btn_esc = root.TextButton("btn_esc", L("OK"), ButtonStyle::Green)
                      .Pin(Align::LowerCenter, {220, 68}, {0, 84})
                      .OnClick(panel, &GachaPanel::Hide);
  panel.btn_skip = root.TextButton("btn_skip", L("Skip"), ButtonStyle::Light)
                       .Pin(Align::LowerRight, {160, 56}, {40, 40})
                       .OnClick(panel, &GachaPanel::Skip);
}

}  // namespace

// The reveal window is made second, so it lies over the summon window.
void BuildSummonWindows(Ui windows) {
  BuildSummonWindow(windows);
  BuildRevealWindow(windows);
}
