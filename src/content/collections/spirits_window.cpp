/*
 * Builds the spirits window, a grid of cards in two columns. The window's list clones its cards
 * from BuildSpiritRow, which adds a SpiritItem to the card, binds the clicks to it and stores the
 * widgets in its fields.
 */
#include "content/collections/collection_pieces.h"
#include "foundation/string_ex.h"
#include "meta/spirits/spirits_panel.h"

namespace {

using StringEx::L;

// Serves as both the size of a card and the cell of the grid, so the two stay equal.
constexpr Vec2 kCard{433, 100};

void BuildSpiritRow(Ui row) {
  auto& item = row.Size(kCard.x, kCard.y).Skin("UI/row").Add<SpiritItem>();
  const Ui portrait = MakePortrait(row, "btn_nextdesc", 80).OnClick(item, &SpiritItem::Btn_NextDesc);
  item.img_icon = portrait.Picture("img_icon").Fill(8);
  portrait.Picture("hint", "Icons/icon_help").Pin(Align::LowerRight, {22, 22}, {2, 2});
  item.txt_name = row.Label("txt_name", "", 20).At(100, 7, 216, 28).Left().OneLine();
  item.txt_level = row.Label("txt_level", "", Theme::kSmallText).At(100, 34, 100, 24).Left().Tint(Theme::kGold);
  // The card has no place for these two texts, but the item's fields still get a label each, made
  // hidden.
  item.txt_own = row.Label("txt_own").Hidden();
  item.txt_duration = row.Label("txt_duration").Hidden();

  const CountBar bar = MakeCountBar(row);
  bar.root.At(98, 59, 216, kCountBarHeight);
  item.fill_count = bar.fill;
  item.txt_count = bar.text;

  const Ui up =
      row.TextButton("btn_up", L("UP"), ButtonStyle::Green).At(321, 14, 102, 72).OnClick(item, &SpiritItem::Btn_Up);
  item.btn_up = up;
  // The node that shard rows use as a text for the chance is here the parent of a gold price.
  const Ui line = MakeUpButton(up, "line");
  item.txt_gold = MakePrice(line, "txt_gold", "Icons/icon_gold", Theme::kTinyText).amount;
}

}  // namespace

void BuildSpiritsWindow(Ui windows) {
  const auto window = MakeWindow<SpiritsPanel>(windows, "SpiritsPanel", L("Spirits"), kCollectionWindow);
  window.bar.Label("hint", L("SpiritHint"), Theme::kSmallText).At(220, 4, 680, 54).Right().Tint(Theme::kMuted);
  const CollectionBody body = MakeCollectionBody(window, "gold");
  body.list.Grid(kCard, 2, Theme::kGap, Align::UpperLeft).Clonable("row", BuildSpiritRow);
  window.panel.tr_content = body.list;
  window.panel.txt_total = body.total;
}
