/*
 * Builds interface nodes through chained calls on a handle. Makers go through Group, whose new
 * child fills its parent, and placing calls such as Pin then overwrite its anchors, size and
 * position, so the last one wins. Skin and Label add the components that Tint, Aligned and OneLine
 * look up, so they come earlier in a chain. The Register functions wrap a recipe so that it starts
 * from a ready box, with or without a canvas.
 */
#include "content/kit/ui.h"

#include "platform/problems.h"
#include "platform/resources.h"

namespace {

// Reuses an element that is already there, so that MaxWidth and OutOfLayout can both act on one
// node.
LayoutElement& ElementOf(Node& node) {
  LayoutElement* element = node.Get<LayoutElement>();
  return element ? *element : node.Add<LayoutElement>();
}

void AddGroup(Ui ui, LayoutGroup::Axis axis, float spacing, Align alignment, Padding padding) {
  auto& group = ui.Add<LayoutGroup>(axis);
  group.spacing = spacing;
  group.padding = padding;
  group.SetAlignment(alignment);
}

}  // namespace

const Sprite* SceneSprite(std::string_view path) {
  const Sprite* sprite = Resources::LoadSprite(path);
  // Null is still returned after the report, and Skin and Picture pass it on to SetSprite.
  if (!sprite) Problems::Report("Missing sprite " + std::string(path));
  return sprite;
}

void RegisterWidget(const std::string& path, std::function<void(Ui)> recipe) {
  Resources::RegisterTemplate(path, [recipe = std::move(recipe)](Node& node) { recipe(Ui(node).Fill()); });
}

void RegisterOverlay(const std::string& path, int layer, std::function<void(Ui)> recipe) {
  Resources::RegisterTemplate(path,
                              [layer, recipe = std::move(recipe)](Node& node) { recipe(Ui::OnCanvas(node, layer)); });
}

// Called for its effect: rect() dereferences the node's box unchecked, so the box must exist as
// soon as a handle does.
Ui::Ui(Node& node) : node_(&node) { RectTransform::Of(node); }

Ui Ui::OnCanvas(Node& node, int layer) {
  // A canvas under another box fills that box; elsewhere there is nothing to fill, so it gets a
  // fixed size. The node must already have a parent.
  const bool is_nested = node.parent()->rect() != nullptr;
  const Ui ui(node);
  if (is_nested) {
    ui.Fill();
  } else {
    ui.rect().SetSize(kCanvasSize);
  }
  ui.Add<Canvas>(layer);
  return ui;
}

Ui Ui::At(float x, float y, float width, float height) const { return Pin(Align::UpperLeft, {width, height}, {x, y}); }

Ui Ui::Pin(Align where, Vec2 size, Vec2 inset) const {
  // Relies on Align running row by row from UpperLeft: UpperRight gives column 2, row 0 and so the
  // anchor (1, 1).
  const int column = static_cast<int>(where) % 3, row = static_cast<int>(where) / 3;
  const Vec2 anchor{static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
  const Vec2 step{column == 2 ? -inset.x : inset.x, row == 2 ? inset.y : -inset.y};
  rect().SetAnchors(anchor, anchor);
  rect().SetSizeDelta(size);
  // The position is that of the pivot, measured from the anchor with y up. With a central pivot,
  // At(320, 16, 88, 60) gives (320 + 44, -16 - 30) = (364, -46).
  rect().SetAnchoredPosition(step + size * (rect().pivot() - anchor));
  return *this;
}

Ui Ui::Fill(Padding insets) const {
  const Vec2 taken{insets.left + insets.right, insets.top + insets.bottom};
  rect().SetAnchors({0, 0}, {1, 1});
  rect().SetSizeDelta(-taken);
  // Uneven insets shift the pivot: 26 left and 80 right take 106, so a central pivot moves by 26 -
  // 53 = -27.
  rect().SetAnchoredPosition(Vec2{insets.left, insets.bottom} - taken * rect().pivot());
  return *this;
}

Ui Ui::Pivot(Vec2 pivot) const {
  // Uses size_delta, not the size, so that the box also stays put when its anchors stretch: there
  // the reference point moves along with the pivot.
  const Vec2 position = rect().anchored_position() + (pivot - rect().pivot()) * rect().size_delta();
  rect().SetPivot(pivot);
  rect().SetAnchoredPosition(position);
  return *this;
}

Ui Ui::Hidden() const {
  node_->SetActive(false);
  return *this;
}

Ui Ui::Tint(Color color) const {
  Get<Graphic>().SetColor(color);
  return *this;
}

Ui Ui::Aligned(Align alignment) const {
  Get<Text>().SetAlignment(alignment);
  return *this;
}

Ui Ui::OneLine() const {
  Get<Text>().wrap = false;
  return *this;
}

Ui Ui::Clipped() const {
  Get<Text>().overflow = Text::Overflow::Ellipsis;
  return OneLine();
}

Ui Ui::Row(float spacing, Align alignment, Padding padding) const {
  AddGroup(*this, LayoutGroup::Axis::Horizontal, spacing, alignment, padding);
  return *this;
}

Ui Ui::Column(float spacing, Align alignment, Padding padding) const {
  AddGroup(*this, LayoutGroup::Axis::Vertical, spacing, alignment, padding);
  return *this;
}

Ui Ui::Grid(Vec2 cell, int columns, float spacing, Align alignment) const {
  auto& grid = Add<GridLayout>();
  grid.cell = cell;
  grid.columns = columns;
  grid.spacing = {spacing, spacing};
  grid.alignment = alignment;
  return *this;
}

Ui Ui::FitHeight() const {
  Add<ContentSizeFitter>(false, true);
  return *this;
}

Ui Ui::FitBoth() const {
  Add<ContentSizeFitter>(true, true);
  return *this;
}

Ui Ui::MaxWidth(float width) const {
  ElementOf(*node_).max_size.x = width;
  return *this;
}

Ui Ui::OutOfLayout() const {
  ElementOf(*node_).ignore_layout = true;
  return *this;
}

Ui Ui::Group(std::string name) const { return Ui(node_->AddChild(std::move(name))).Fill(); }

Ui Ui::Clonable(std::string name, std::function<void(Ui)> recipe) const {
  return Ui(node_->AddChild(std::move(name), [recipe = std::move(recipe)](Node& node) { recipe(Ui(node).Fill()); }));
}

Ui Ui::Skin(std::string_view sprite) const {
  Add<Image>().SetSprite(SceneSprite(sprite));
  return *this;
}

Ui Ui::Picture(std::string name, std::string_view sprite) const {
  const Ui ui = Group(std::move(name));
  auto& image = ui.Add<Image>();
  image.preserve_aspect = true;
  image.solid_when_empty = false;
  // Without a path nothing is loaded or reported; the image waits for a sprite, as the icons of
  // MakeItemSlot do.
  if (!sprite.empty()) image.SetSprite(SceneSprite(sprite));
  return ui;
}

Ui Ui::Solid(std::string name, Color color) const {
  const Ui ui = Group(std::move(name));
  ui.Add<Image>().SetColor(color);
  return ui;
}

Ui Ui::Label(std::string name, std::string_view text, float size) const {
  const Ui ui = Group(std::move(name));
  auto& label = ui.Add<Text>();
  label.SetFontSize(size);
  label.SetAlignment(Align::MiddleCenter);
  label.SetText(text);
  return ui;
}

Ui Ui::BarFill(std::string name, Color color) const {
  // The back goes on this node and the fill lies 3 px inside it: a bar 20 px high has a fill of
  // 14.
  Skin("UI/bar_back");
  return Panel(std::move(name), "UI/bar_fill").Fill(3).Tint(color);
}
