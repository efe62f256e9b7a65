/*
 * Turns plain boxes into controls that take presses: buttons, check boxes, sliders, text entries
 * and scroll views. Each one first makes sure that its node has a graphic that presses can hit,
 * then adds the control component and hands it the child nodes that it drives. Children made later
 * lie over earlier ones, so the order of creation is also the order of drawing.
 */
#include "content/kit/ui.h"

namespace {

// Plain leaves the switch for the shared return, and so would a style that has no case.
const char* FaceOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Light: return "UI/button_light";
    case ButtonStyle::Green: return "UI/button_green";
    case ButtonStyle::Gold: return "UI/button_gold";
    case ButtonStyle::Red: return "UI/button_red";
    case ButtonStyle::Blue: return "UI/button_blue";
    case ButtonStyle::Plain: break;
  }
  return "UI/button";
}

/// Lets presses hit the node, through an unseen image when it draws nothing itself.
void CatchPresses(Node& node) {
  // An image that is already there is kept. Skin adds an Image without looking for one, so it has
  // to run before this.
  if (!node.Get<Graphic>()) node.Add<Image>().SetColor(Colors::kClear);
  node.Get<Graphic>()->raycast_target = true;
}

/// What lies on a button stays clear of the lip along its bottom edge.
constexpr Padding kOnFace{8, 4, 8, 9};

}  // namespace

Ui Ui::Blocking() const {
  CatchPresses(*node_);
  Add<PointerHandler>();
  return *this;
}

Ui Ui::Clickable(Selectable::Transition transition) const {
  CatchPresses(*node_);
  Add<Button>().transition = transition;
  return *this;
}

Ui Ui::OnClick(Action action) const {
  // A button made earlier keeps its transition, and handlers add up: a second OnClick does not
  // replace the first.
  if (!node_->Get<Button>()) Clickable();
  Get<Button>().on_click.Add(std::move(action));
  return *this;
}

Ui Ui::Skin(ButtonStyle style) const {
  // The sprite goes on first, so that Clickable finds a graphic and adds no clear image, and the
  // button's face is the sprite's own image.
  auto& button = Skin(FaceOf(style)).Clickable().Get<Button>();
  button.face = &Get<Image>();
  button.disabled_sprite = SceneSprite("UI/button_grey");
  return *this;
}

Ui Ui::TextButton(std::string name, std::string_view caption, ButtonStyle style) const {
  const Ui button = Group(std::move(name)).Skin(style);
  // On a button of 88 by 60 the insets leave the caption 72 by 47, and OneLine makes it shrink
  // there in place of wrapping.
  button.Label("Text", caption).Fill(kOnFace).OneLine();
  return button;
}

Ui Ui::IconButton(std::string name, std::string_view sprite, ButtonStyle style) const {
  const Ui button = Group(std::move(name)).Skin(style);
  button.Picture("icon", sprite).Fill({9, 8, 9, 12});
  return button;
}

Ui Ui::CheckBox(std::string name) const {
  const Ui box = Panel(std::move(name), "UI/well").Size(48, 48);
  CatchPresses(box.node());
  // The tick starts hidden, to match a box that is not ticked yet.
  box.Add<Toggle>().checkmark = box.Picture("check", "UI/check").Fill(7).Hidden();
  return box;
}

Ui Ui::SliderBar(std::string name) const {
  const Ui area = Group(std::move(name));
  // The whole area takes presses, not just the thin track, so its height sets how easy the slider
  // is to grab.
  CatchPresses(area.node());
  auto& slider = area.Add<Slider>();
  slider.transition = Selectable::Transition::None;
  const Ui track = area.Group("track");
  // The track spans the width at mid-height and stays 20 px high, however tall the area is.
  track.rect().SetAnchors({0, 0.5f}, {1, 0.5f});
  track.rect().SetSizeDelta({0, 20});
  slider.fill = track.BarFill("fill", Theme::kGold);
  slider.handle = area.Picture("handle", "UI/knob").Size(36, 36);
  return area;
}

Ui Ui::Entry(std::string name, std::string_view hint) const {
  const Ui box = Panel(std::move(name), "UI/well");
  CatchPresses(box.node());
  auto& field = box.Add<InputField>();
  field.transition = Selectable::Transition::None;
  constexpr Padding kInside{16, 4, 16, 4};
  field.placeholder = box.Label("Placeholder", hint).Fill(kInside).Left().Clipped().Tint(Theme::kMuted.WithAlpha(0.6f));
  const Ui view = box.Group("view").Fill(kInside);
  view.Add<RectMask>();
  field.label = view.Label("Text").Left().OneLine();
  // A long entry runs past its box and the mask on "view" cuts it off, whereas the hint ends in an
  // ellipsis.
  field.label->overflow = Text::Overflow::Spill;
  return box;
}

Ui Ui::Scrolling(std::string content_name, bool sideways) const {
  CatchPresses(*node_);
  auto& scroll = Add<ScrollRect>();
  scroll.horizontal = sideways;
  scroll.vertical = !sideways;

  const Ui viewport = Group("Viewport").Fill({0, 0, sideways ? 0 : kScrollBar, sideways ? kScrollBar : 0});
  viewport.Add<RectMask>();
  const Ui content = viewport.Group(std::move(content_name));
  // An upright list hangs from the top edge and a sideways one from the left edge. With the pivot
  // at the top left, content grows down or to the right. Group has already zeroed its offsets, so
  // only anchors and pivot change.
  content.rect().SetAnchors({0, sideways ? 0.0f : 1.0f}, {sideways ? 0.0f : 1.0f, 1});
  content.rect().SetPivot({0, 1});
  content.Add<ContentSizeFitter>(sideways, !sideways);

  constexpr float kThumb = 8;
  const Ui track = Group("track");
  track.rect().SetAnchors({sideways ? 0.0f : 1.0f, 0}, {1, sideways ? 0.0f : 1.0f});
  track.rect().SetPivot({1, 0});
  // The thumb's track takes 8 of the 14 px left free beside the viewport, which leaves a gap of 6.
  track.rect().SetSizeDelta(sideways ? Vec2{0, kThumb} : Vec2{kThumb, 0});

  scroll.viewport = viewport;
  scroll.content = content;
  scroll.thumb = track.Panel("thumb", "UI/round").Tint(Theme::kMuted.WithAlpha(0.45f));
  return content;
}
