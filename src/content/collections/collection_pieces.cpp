/*
 * Shared layout for the collection windows: the split between list and totals, and the portrait,
 * count bar and button used in their rows. The helpers create and place the widgets but leave
 * changing texts empty, and return handles through which the caller fills them.
 */
#include "content/collections/collection_pieces.h"

#include "content/pieces.h"
#include "foundation/string_ex.h"

using StringEx::L;

CollectionBody MakeCollectionBody(const Frame& window, std::string_view balance_kind) {
  if (!balance_kind.empty())
    MakeBalance(window.bar, std::string(balance_kind)).Pin(Align::MiddleRight, {170, 40}, {78, 0});
  // The scroll bar gets its own width beside the rows, so they keep their full 874 units.
  const float list_width = kCollectionRowWidth + Ui::kScrollBar;
  const Ui list = window.body.Group("list").At(0, 0, list_width, window.body.height()).Scrolling("tr_content");

  const Ui side = window.body.Panel("totals", "UI/well").Fill({list_width + 10, 0, 0, 0});
  side.Label("heading", L("TotalEffect")).Pin(Align::UpperCenter, {220, 34}, {0, 10}).OneLine().Tint(Theme::kGold);
  const Ui column = side.Group("scroll").Fill({16, 50, 4, 10}).Scrolling("lines").Column(0, Align::UpperLeft);
  return {list, column.Label("txt_total", "", Theme::kSmallText).Aligned(Align::UpperLeft)};
}

Ui MakePortrait(Ui row, std::string name, float size) {
  return row.Panel(std::move(name), "UI/round_outlined")
      .Pin(Align::MiddleLeft, {size, size}, {10, -1})
      .Tint(kPortraitColor);
}

CountBar MakeCountBar(Ui row) {
  const Ui well = row.Panel("count", "UI/round").Tint(Theme::kWell);
  // In a well of kCountBarHeight the insets leave a bar 30 - 22 - 4 = 4 units high.
  const Ui track = well.Solid("track", Theme::kButton).Fill({16, 22, 16, 4});
  const Ui fill = track.Solid("fill_count", Theme::kBlue);
  return {well, fill, well.Label("txt_count", "", Theme::kSmallText).Fill({14, 0, 10, 7}).OneLine()};
}

Ui MakeUpButton(Ui button, std::string line_name) {
  // The button must already have its size and its "Text" child. A width of 94 leaves 80 for both
  // lines, which are moved apart from the middle.
  button["Text"].Pin(Align::MiddleCenter, {button.width() - 14, 28}, {0, -13});
  return button.Label(std::move(line_name), "", Theme::kTinyText)
      .Pin(Align::MiddleCenter, {button.width() - 14, 22}, {0, 11})
      .OneLine();
}

Ui MakeCaption(Ui parent, std::string_view key) {
  return parent.Label("caption", L(key), Theme::kTinyText).Left().OneLine().Tint(Theme::kMuted);
}

void BuildCollectionWindows(Ui windows) {
  BuildEquipmentWindows(windows);
  BuildShardWindows(windows);
  BuildSpiritsWindow(windows);
  BuildSummonWindows(windows);
}
