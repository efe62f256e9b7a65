/*
 * Checks where boxes end up after anchors, columns, rows and grids have placed them, and how much
 * work a change costs. Layout is brought up to date by a refresh, so a test changes nodes first
 * and then asks for a place, which refreshes before it measures.
 */
#include "tests/platform/widget_test.h"

namespace {

using LayoutTest = WidgetTest;

/// Measured right and down from the parent's top left corner, in whole pixels.
std::vector<long> PlaceOf(const Node& node) {
  Widgets::Refresh();
  // Screen boxes grow upwards, so the distance from the top is taken between the two upper edges.
  const Rect box = node.rect()->ScreenBox(), outer = node.parent()->rect()->ScreenBox();
  return {std::lround(box.x - outer.x), std::lround(outer.max().y - box.max().y), std::lround(box.width),
          std::lround(box.height)};
}

using testing::ElementsAre;

TEST_F(LayoutTest, BoxesFollowTheirAnchorsWhenTheParentGrowsOrChanges) {
  Node& panel = AddBox(canvas, {200, 100});
  Node& corner = AddBox(panel, {20, 20});
  corner.rect()->SetAnchors({1, 0}, {1, 0});
  corner.rect()->SetPivot({1, 0});
  // In a panel of 400 by 300 the right edge lies at 395 and the bottom edge 5 above the panel's,
  // which puts the top left corner at 375, 275.
  corner.rect()->SetAnchoredPosition({-5, 5});
  Node& inset = AddBox(panel, {});
  inset.rect()->SetAnchors({0, 0}, {1, 1});
  inset.rect()->SetSizeDelta({-20, -20});

  panel.rect()->SetSize({400, 300});
  EXPECT_THAT(PlaceOf(corner), ElementsAre(375, 275, 20, 20));
  EXPECT_THAT(PlaceOf(inset), ElementsAre(10, 10, 380, 280));
  corner.SetParent(&AddBox(canvas, {50, 50}));
  EXPECT_THAT(PlaceOf(corner), ElementsAre(25, 25, 20, 20));
}

TEST_F(LayoutTest, AFittedColumnKeepsUpWithItsChildren) {
  Node& column = AddBox(canvas, {100, 0});
  auto& group = column.Add<LayoutGroup>(LayoutGroup::Axis::Vertical);
  group.spacing = 5;
  group.padding = {10, 10, 10, 10};
  group.stretch_across = true;
  column.Add<ContentSizeFitter>(false, true);
  Node &first = AddBox(column, {1, 30}), &second = AddBox(column, {1, 40});
  AddBox(column, {500, 500}).Add<LayoutElement>().ignore_layout = true;
  EXPECT_THAT(PlaceOf(second), ElementsAre(10, 45, 80, 40));
  // Padding 10, heights 30 and 40, spacing 5 and padding 10 make 95; the child that ignores the
  // layout adds nothing.
  EXPECT_EQ(column.rect()->size().y, 95);

  second.SetAsFirstSibling();
  EXPECT_THAT(PlaceOf(first), ElementsAre(10, 55, 80, 30));
  second.SetActive(false);
  EXPECT_THAT(PlaceOf(first), ElementsAre(10, 10, 80, 30));
  first.Destroy();
  RunFrames(1);
  // The size is read directly here, without `PlaceOf`, so the refresh has to be asked for.
  Widgets::Refresh();
  EXPECT_EQ(column.rect()->size().y, 20);
}

TEST_F(LayoutTest, RowsKeepToTheirAlignmentAndGridsWrap) {
  Node& row = AddBox(canvas, {300, 50});
  row.Add<LayoutGroup>(LayoutGroup::Axis::Horizontal).SetAlignment(Align::MiddleRight);
  AddBox(row, {40, 10});
  EXPECT_THAT(PlaceOf(AddBox(row, {60, 20})), ElementsAre(240, 15, 60, 20));

  Node& grid = AddBox(canvas, {320, 400});
  // Three cells of 100 with two gaps of 10 fill the 320 exactly, so the fourth wraps.
  grid.Add<GridLayout>().spacing = {10, 10};
  for (int i = 0; i < 4; ++i) AddBox(grid, {});
  EXPECT_THAT(PlaceOf(grid.child(2)), ElementsAre(220, 0, 100, 100));
  EXPECT_THAT(PlaceOf(grid.child(3)), ElementsAre(0, 110, 100, 100));
}

TEST_F(LayoutTest, WorkIsDoneOnlyForAChangeThatIsLookedAt) {
  Node& row = AddBox(canvas, {600, 50});
  row.Add<LayoutGroup>(LayoutGroup::Axis::Horizontal);
  Text &name = AddText(row, {}, "Gold"), &timer = AddText(row, {}, "0");
  timer.node()->Add<LayoutElement>().SetPreferredSize({100, 30});
  Text& alone = AddText(canvas, {100, 30}, "0");
  // The first refresh clears away work left from earlier changes, so that the difference counts
  // this change alone.
  const auto work_for = [](const std::function<void()>& change) {
    Widgets::Refresh();
    const uint64_t before = Widgets::work_done;
    change();
    Widgets::Refresh();
    return Widgets::work_done - before;
  };

  EXPECT_EQ(work_for([&] { name.SetText("Gold"); }), 0u);
  EXPECT_EQ(work_for([&] { name.SetColor(Colors::kRed); }), 0u);
  EXPECT_EQ(work_for([&] { row.SetLocalScale(2); }), 0u);
  // The price of one text outside any row, against which the timer is measured.
  const uint64_t one_text = work_for([&] { alone.SetText("1"); });
  EXPECT_EQ(work_for([&] { timer.SetText("1"); }), one_text) << "a text in a fixed box leaves its row alone";

  const long left = PlaceOf(*timer.node())[0];
  name.SetText("Gold and gems");
  EXPECT_GT(PlaceOf(*timer.node())[0], left);
}

}  // namespace
