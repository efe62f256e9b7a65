/*
 * Arranges nodes in rows, columns and grids, and fits nodes to their content. A change marks the
 * outermost of the arranging ancestors as stale, and UiSystem::Layout later works through the
 * marked trees. Each tree is laid out from the top down, a node settling its own size and placing
 * its members before its children are visited. Preferred sizes are found the other way, by
 * recursion through Line into nested groups.
 */
#include "platform/controls.h"
#include "platform/engine/systems.h"
#include "platform/text/text_layout.h"

namespace {

/// The tops of the trees that need laying out.
std::vector<Ref<Node>> stale;
// While set, OnContentChanged ignores the size changes that placing members causes; otherwise a
// layout would mark its own tree stale again.
bool is_laying_out = false;

Vec2 Total(Padding padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }
bool Arranges(const Node* node) { return node && node->rect() && node->rect()->parts.arranges; }

std::vector<Node*> MembersOf(const Node& group) {
  std::vector<Node*> members;
  for (Node* child : group.children()) {
    // Tests active_self, so the members of a group under an inactive parent can still be measured.
    if (!child->rect() || !child->active_self()) continue;
    const auto* element = child->Get<LayoutElement>();
    if (!element || !element->ignore_layout) members.push_back(child);
  }
  return members;
}

// A negative preferred size means unset, while 0 counts as fixed. With both axes fixed, a text
// need not be measured and a change of its letters cannot alter the layout.
bool HasFixedSize(const LayoutElement* element) {
  return element && element->preferred_size().x >= 0 && element->preferred_size().y >= 0;
}

Vec2 Preferred(const Node& node, float room);

/// The members of a row or column, measured.
struct Line {
  // Member pointers let the same code serve both directions: in a row along is x and across is y,
  // in a column the reverse.
  float Vec2::*along, Vec2::*across;
  std::vector<Node*> members;
  std::vector<Vec2> sizes;
  // Leaves out the group's padding, which callers add or subtract themselves.
  Vec2 extent;

  Line(const LayoutGroup& group, float room) : members(MembersOf(*group.node())) {
    const bool is_row = group.axis == LayoutGroup::Axis::Horizontal;
    along = is_row ? &Vec2::x : &Vec2::y;
    across = is_row ? &Vec2::y : &Vec2::x;
    for (const Node* member : members) {
      // Members of a row are measured without a width limit; those of a column wrap to the room
      // inside the padding.
      const Vec2 size =
          sizes.emplace_back(Preferred(*member, is_row ? TextLayout::kUnbounded : room - Total(group.padding).x));
      // Spacing counts from the second member on: widths 50, 30 and 20 with spacing 10 give 120.
      extent.*along += size.*along + (sizes.size() > 1 ? group.spacing : 0);
      extent.*across = std::max(extent.*across, size.*across);
    }
  }
};

int ColumnsOf(const GridLayout& grid, float width) {
  if (grid.columns > 0) return grid.columns;
  // A row of n cells has n - 1 gaps, so one spacing is added before dividing: width 320, cell 100,
  // spacing 10 and no padding give 330.01 / 110, so 3 columns. The 0.01 keeps rounding from losing
  // a column that just fits, and the minimum of 1 protects the divisions by columns.
  return std::max(
      1, static_cast<int>((width - Total(grid.padding).x + grid.spacing.x + 0.01f) / (grid.cell.x + grid.spacing.x)));
}

Vec2 ExtentOf(const GridLayout& grid, int count, int columns) {
  // Without this an empty grid would measure minus one spacing.
  if (count == 0) return {};
  // Rounds up: 7 members in 3 columns take 3 rows.
  const int rows = (count + columns - 1) / columns;
  return Vec2{static_cast<float>(std::min(count, columns)), static_cast<float>(rows)} * (grid.cell + grid.spacing) -
         grid.spacing;
}

/// The size that a node would like, with texts wrapped to at most `room`.
Vec2 Preferred(const Node& node, float room) {
  const auto* element = node.Get<LayoutElement>();
  if (element && element->max_size.x > 0) room = std::min(room, element->max_size.x);
  if (element && element->preferred_size().x >= 0) room = element->preferred_size().x;

  // A node without group, grid or measured text keeps its present size as its wish.
  Vec2 size = node.rect()->size();
  if (const auto* group = node.Get<LayoutGroup>()) {
    size = Line(*group, room).extent + Total(group->padding);
  } else if (const auto* grid = node.Get<GridLayout>()) {
    // The column count follows the grid's present width, not room.
    size = ExtentOf(*grid, static_cast<int>(MembersOf(node).size()), ColumnsOf(*grid, size.x)) + Total(grid->padding);
  } else if (const auto* text = node.Get<Text>(); text && !HasFixedSize(element)) {
    size = text->Measure(room);
  }
  if (!element) return size;
  // Each axis is settled alone: a measured 120 by 300 with preferred size (-1, 40) and max_size
  // (100, 0) becomes 100 by 40.
  for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
    if (element->preferred_size().*axis >= 0) size.*axis = element->preferred_size().*axis;
    if (element->max_size.*axis > 0) size.*axis = std::min(size.*axis, element->max_size.*axis);
  }
  return size;
}

/// `corner` is measured right and down from the parent's top left.
void Place(Node& member, Vec2 corner, Vec2 size) {
  RectTransform& rect = *member.rect();
  // With both anchors on one point the size delta is the size itself. The y axis points up, hence
  // the sign change below: corner (10, 20), size (100, 40) and pivot (0.5, 0.5) give (10, -60) +
  // (50, 20) = (60, -40).
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(Vec2{corner.x, -corner.y - size.y} + size * rect.pivot());
}

void Arrange(const LayoutGroup& group) {
  const Vec2 room = group.node()->rect()->size(), inner = room - Total(group.padding),
             share = ShareOf(group.alignment());
  Line line(group, room.x);
  const float spare = inner.*line.along - line.extent.*line.along;

  Vec2 cursor{group.padding.left, group.padding.top};
  // With 300 inside the padding, members taking 200 and a share of 0.5, the first starts 50 past
  // the padding. Members that overflow make spare negative and shift the start back.
  cursor.*line.along += spare * share.*line.along;
  for (size_t i = 0; i < line.members.size(); ++i) {
    Vec2 size = line.sizes[i], corner = cursor;
    // A stretched member leaves no slack, so the alignment across the line has no effect on it.
    if (group.stretch_across) size.*line.across = inner.*line.across;
    corner.*line.across += (inner.*line.across - size.*line.across) * share.*line.across;
    Place(*line.members[i], corner, size);
    cursor.*line.along += size.*line.along + group.spacing;
  }
}

void Arrange(const GridLayout& grid) {
  const Vec2 room = grid.node()->rect()->size();
  const std::vector<Node*> members = MembersOf(*grid.node());
  const int count = static_cast<int>(members.size()), columns = ColumnsOf(grid, room.x);
  const Vec2 spare = room - Total(grid.padding) - ExtentOf(grid, count, columns);
  // Alignment moves the grid as one block, so a last row that is not full starts at the same left
  // edge as the others.
  const Vec2 first = Vec2{grid.padding.left, grid.padding.top} + spare * ShareOf(grid.alignment);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    Place(*members[i],
          first + Vec2{static_cast<float>(i % columns), static_cast<float>(row)} * (grid.cell + grid.spacing),
          grid.cell);
  }
}

void LayOut(Node& node) {
  if (Arranges(&node)) {
    ++Widgets::work_done;
    // Fitting comes before Arrange, which shares out the node's own size. If the width is not
    // fitted, texts wrap to the present one.
    if (const auto* fitter = node.Get<ContentSizeFitter>()) {
      const Vec2 present = node.rect()->size(),
                 wanted = Preferred(node, fitter->fit_width ? TextLayout::kUnbounded : present.x);
      node.rect()->SetSize({fitter->fit_width ? wanted.x : present.x, fitter->fit_height ? wanted.y : present.y});
    }
    if (const auto* group = node.Get<LayoutGroup>()) Arrange(*group);
    if (const auto* grid = node.Get<GridLayout>()) Arrange(*grid);
    auto* scroll = node.GetInParents<ScrollRect>();
    // Waits until the content has its new size and members.
    if (scroll && scroll->running() && scroll->content == node.rect()) scroll->Settle();
  }
  // Children come last because the placing above has just given them their sizes.
  for (Node* child : node.children()) {
    if (child->active_self()) LayOut(*child);
  }
}

void LayOutTree(Node& top) {
  // Restoring the old value rather than false keeps the flag set when RebuildLayout is called in
  // the middle of a layout.
  const bool was_laying_out = std::exchange(is_laying_out, true);
  Shielded([&] { LayOut(top); });
  is_laying_out = was_laying_out;
}

}  // namespace

void UiSystem::OnContentChanged(Node& node) {
  if (is_laying_out || !node.active()) return;
  Node* top = &node;
  while (Arranges(top->parent())) top = top->parent();
  // Drops nodes that neither arrange nor sit directly in something that does. For a text in a
  // column inside a row, top is the row.
  if (!Arranges(top)) return;
  std::erase(stale, nullptr);
  if (std::find(stale.begin(), stale.end(), top) == stale.end()) stale.push_back(top);
}

void UiSystem::OnTextChanged(Node& node) {
  // A text matters here only if its own node arranges, as with a fitter, or its parent does.
  if (!Arranges(&node) && !Arranges(node.parent())) return;
  if (!HasFixedSize(node.Get<LayoutElement>())) OnContentChanged(node);
}

void UiSystem::OnChildrenChanged(Node& parent) {
  if (Arranges(&parent)) OnContentChanged(parent);
}

void UiSystem::Layout() {
  // The exchange empties the list before the loop, so marking a tree cannot disturb the iteration.
  // Trees inactive by now are dropped; Arranger::OnEnable marks its node anew.
  for (Node* top : std::exchange(stale, {})) {
    if (top && top->active()) LayOutTree(*top);
  }
}

// Works at once from this node down, whether or not it was marked, and leaves the stale list as it
// is.
void RectTransform::RebuildLayout() { LayOutTree(*node()); }

void Arranger::OnEnable() {
  // Must be set first, since OnContentChanged looks at this flag.
  RectTransform::Of(*node()).parts.arranges = true;
  UiSystem::OnContentChanged(*node());
}

void LayoutGroup::SetAlignment(Align alignment) {
  if (std::exchange(alignment_, alignment) != alignment) UiSystem::OnContentChanged(*node());
}

void LayoutElement::SetPreferredSize(Vec2 size) {
  if (std::exchange(preferred_size_, size) != size) UiSystem::OnContentChanged(*node());
}
