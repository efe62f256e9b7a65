/*
 * Builds the artifact and god windows from one shared layout. BuildWindow makes the window and
 * hands its list a row builder to clone from. The row builder adds its own kind of item to the row
 * and passes it to BuildRow, which lays out the widgets and stores them in the ShardItem part of
 * the item. BuildRow returns the cover for locked rows, so that artifacts and gods can put
 * different hints on it.
 */
#include "content/collections/collection_pieces.h"
#include "foundation/string_ex.h"
#include "meta/artifacts/artifacts_panel.h"
#include "meta/gods/gods_panel.h"

namespace {

using StringEx::L;

constexpr float kRowHeight = 128;

// The owning effect takes x 322 to 488 and the active one 494 to 660, which leaves 8 px before the
// buttons at 668. The duration shares a line with its caption: the caption ends at 594, where the
// duration starts.
void BuildEffects(Ui row, ShardItem& item) {
  MakeCaption(row, "Owning Effect").At(322, 8, 160, 22);
  item.txt_own = row.Label("txt_own", "", Theme::kTinyText).At(322, 32, 166, 88).Aligned(Align::UpperLeft).OneLine();
  MakeCaption(row, "Active Effect").At(494, 8, 100, 22);
  item.txt_duration =
      row.Label("txt_duration", "", Theme::kTinyText).At(594, 8, 62, 22).Right().OneLine().Tint(Theme::kBlue);
  item.txt_equip =
      row.Label("txt_equip", "", Theme::kTinyText).At(494, 32, 166, 88).Aligned(Align::UpperLeft).OneLine();
}

void BuildButtons(Ui row, ShardItem& item) {
  const Ui up =
      row.TextButton("btn_up", L("UP"), ButtonStyle::Green).At(770, 14, 94, 70).OnClick(item, &ShardItem::Btn_Up);
  item.btn_up = up;
  item.txt_chance = MakeUpButton(up, "txt_chance");

  const Ui enhance =
      row.TextButton("btn_ehc", L("Enhance"), ButtonStyle::Blue).At(668, 14, 96, 70).OnClick(item, &ShardItem::Btn_Ehc);
  item.btn_ehc = enhance;
  // The caption moves up 13 px and the price sits 11 px below the middle, so the button holds two
  // lines.
  enhance["Text"].Pin(Align::MiddleCenter, {84, 26}, {0, -13}).Get<Text>().SetFontSize(Theme::kSmallText);
  const Price price = MakePrice(enhance, "txt_ehc_price", "Icons/icon_gold", Theme::kTinyText);
  price.root.Pin(Align::MiddleCenter, {88, 22}, {0, 11});
  item.txt_ehc_price = price.amount;
  const Ui enhancement = row.Panel("go_ehc", "UI/well").At(668, 88, 196, 30);
  item.go_ehc = enhancement;
  item.txt_ehc = enhancement.Label("txt_ehc", "", Theme::kTinyText).Fill({8, 0, 8, 0}).OneLine();
}

/// Returns the cover of a locked row.
Ui BuildRow(Ui row, ShardItem& item) {
  row.Size(kCollectionRowWidth, kRowHeight).Skin("UI/row");
  const Ui portrait = MakePortrait(row, "btn_nextdesc", 106).OnClick(item, &ShardItem::Btn_NextDesc);
  item.img_icon = portrait.Picture("img_icon").Fill(10);
  portrait.Picture("hint", "Icons/icon_help").Pin(Align::LowerRight, {26, 26}, {4, 4});
  item.txt_name = row.Label("txt_name").At(126, 6, 180, 52).Aligned(Align::MiddleLeft);
  item.txt_level = row.Label("txt_level", "", 20).At(126, 58, 180, 26).Left().Tint(Theme::kGold);

  const CountBar bar = MakeCountBar(row);
  bar.root.At(140, 87, 166, kCountBarHeight);
  item.fill_count = bar.fill;
  item.txt_count = bar.text;
  // The chain ends on the inner picture, so the item holds the icon and not the circle around it.
  // The circle spans x 121 to 157 and covers the start of the bar at 140, so it is made after the
  // bar.
  item.icon_shard =
      row.Picture("shard", "UI/circle").At(121, 84, 36, 36).Tint(kPortraitColor).Picture("icon_shard").Fill(4);
  BuildEffects(row, item);
  BuildButtons(row, item);

  // Made after the portrait, effects and buttons so that it lies over them, and blocking so that
  // they get no presses while it is shown.
  const Ui cover = row.Panel("go_lock", "UI/well").Blocking();
  item.go_lock = cover;
  cover.Picture("lock", "UI/lock").At(36, 36, 54, 54);
  return cover;
}

void BuildArtifactRow(Ui row) {
  BuildRow(row, row.Add<ArtifactItem>())
      .Label("hint", L("ArtifactNotFound"))
      .Fill({126, 10, 20, 10})
      .Left()
      .Tint(Theme::kMuted);
}

// The item is kept in a variable because txt_unlock has to be set here: BuildRow sees only a
// ShardItem and does not fill it.
void BuildGodRow(Ui row) {
  auto& item = row.Add<GodItem>();
  const Ui cover = BuildRow(row, item);
  cover.Label("hint", L("GodNotReached")).At(126, 28, 700, 32).Left().Tint(Theme::kMuted);
  item.txt_unlock = cover.Label("txt_unlock", "", Theme::kLargeText).At(126, 62, 700, 36).Left();
}

// Works for a panel type that has tr_content and txt_total. The title is given as a text key and
// looked up here.
template <class Panel>
void BuildWindow(Ui windows, const char* name, std::string_view title_key, void (*build_row)(Ui)) {
  const auto window = MakeWindow<Panel>(windows, name, L(title_key), kCollectionWindow);
  const CollectionBody body = MakeCollectionBody(window, "gold");
  body.list.Column().Clonable("row", build_row);
  window.panel.tr_content = body.list;
  window.panel.txt_total = body.total;
}

}  // namespace

void BuildShardWindows(Ui windows) {
  BuildWindow<ArtifactsPanel>(windows, "ArtifactsPanel", "Artifacts", BuildArtifactRow);
  BuildWindow<GodsPanel>(windows, "GodsPanel", "Gods", BuildGodRow);
}
