/*
 * Registers the dialogue, the guide bubble, the floating texts and the hit burst under their
 * resource paths, and builds the ticker. Clippy and Radio are components that get direct
 * references to their widgets. The dialogue and the floating texts have no such component, so the
 * code that makes them reaches the parts through the nodes. BuildTicker is not registered but
 * called with a box to fill.
 */
#include "content/dialogs/dialogs.h"
#include "foundation/string_ex.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "ui/flavour/dialogue.h"
#include "ui/flavour/radio.h"

namespace {

// The parts are known only by their names, which therefore must stay. Two labels are both called
// "text" and differ only in their parents, "dialog" and "name".
void BuildDialogue(Ui root) {
  root.Add<Image>().SetColor(Theme::kBackdrop);
  // The background may be stretched, so that it fills the root whatever the shape of the picture.
  root.Clickable(Selectable::Transition::None).Picture("bg").Get<Image>().preserve_aspect = false;
  root.Picture("left").At(110, 190, 320, 320);
  root.Picture("mid").At(480, 190, 320, 320);
  root.Picture("right").At(850, 190, 320, 320);
  const Ui box = root.Panel("dialog", "UI/panel").At(90, 500, 1100, 190);
  box.Label("text", "", Theme::kLargeText).Fill({40, 40, 70, 20}).Aligned(Align::UpperLeft);
  box.Picture("more", "UI/arrow_down").Pin(Align::LowerRight, {32, 32}, {26, 22});
  // Made after the box because it overlaps the box's upper edge: it reaches from y 470 to 524 and
  // the box starts at 500.
  root.Panel("name", "UI/button_gold")
      .At(120, 470, 260, 54)
      .Label("text", "", Theme::kLargeText)
      .Fill({14, 2, 14, 8})
      .OneLine();
}

void BuildClippy(Ui root) {
  auto& guide = root.Add<Clippy>();
  guide.raycaster = root;
  // The whole root takes the press, so a press beside the bubble hides the guide too.
  guide.btn = root.Clickable(Selectable::Transition::None).OnClick(guide, &Clippy::Hide);
  const Ui bubble = root.Panel("clippy", "UI/panel").Pin(Align::MiddleCenter, {560, 150}, {0, 150});
  guide.clippy = bubble;
  guide.image = bubble.Picture("image").At(18, 16, 118, 118);
  guide.txt = bubble.Label("txt").Fill({152, 16, 24, 16}).Left();
}

// The text sits on the root itself and not on a child, so callers can go on from the returned
// root, to set the words or add an icon.
Ui FloatingNumber(Ui root, Color color) {
  auto& text = root.Size(200, 36).Add<Text>();
  text.SetAlignment(Align::MiddleCenter);
  text.SetFontSize(Theme::kLargeText);
  return root.Tint(color);
}

void BuildHitBurst(Node& root) {
  auto& burst = root.Add<ParticleSystem>();
  burst.sprite = SceneSprite("FX/spark");
  burst.burst = 8;
  burst.duration = 0;
}

}  // namespace

void RegisterFlavour() {
  RegisterWidget("Prefabs/dialog", BuildDialogue);
  RegisterOverlay("PrefabLibrary/Clippy", Layer::kTooltips, BuildClippy);
}

void RegisterFloatings() {
  // The burst is built on a bare node without any Ui, so it is registered as a plain template and
  // not as a widget.
  Resources::RegisterTemplate("PrefabLibrary/attack_floating", BuildHitBurst);
  RegisterWidget("Prefabs/world_arrow", [](Ui root) { root.Size(32, 32).Skin("UI/arrow_right"); });
  // Only this one has a fixed text; the others are left for their user to fill in.
  RegisterWidget("PrefabLibrary/missed_floating",
                 [](Ui root) { FloatingNumber(root, Theme::kMuted).Get<Text>().SetText(StringEx::L("Missed")); });
  RegisterWidget("PrefabLibrary/hp_floating", [](Ui root) { FloatingNumber(root, Theme::kRed); });
  RegisterWidget("PrefabLibrary/exp_floating", [](Ui root) { FloatingNumber(root, Theme::kGreen); });
  RegisterWidget("PrefabLibrary/gold_floating", [](Ui root) { FloatingNumber(root, Theme::kGold); });
  RegisterWidget("PrefabLibrary/soul_floating", [](Ui root) { FloatingNumber(root, Theme::kBlue); });
  RegisterWidget("PrefabLibrary/manaDust_floating", [](Ui root) {
    FloatingNumber(root, Theme::kBlue).Picture("icon").Pin(Align::MiddleLeft, {32, 32}, {24, 0});
  });
}

void BuildTicker(Ui box) {
  auto& radio = box.Add<Radio>();
  const Ui strip = box.Panel("strip", "UI/pill").Tint(Colors::kWhite.WithAlpha(0.7f));
  radio._image = strip;
  strip.Picture("narrator", "UI/narrator").Pin(Align::MiddleLeft, {40, 40}, {2, -3});
  // With the box at 370 px, the insets of 46 and 12 leave a view of 312. A line starts at 122 -
  // 120 = 2, so one of 305 px ends at 307 and is still fully visible; the mask cuts off what goes
  // beyond.
  const Ui view = strip.Group("view").Fill({46, 0, 12, 0});
  view.Add<RectMask>();
  // Lines start 120 px left of this node, and those up to 305 px wide stand still.
  const Ui origin = view.Group("origin").Pin(Align::MiddleLeft, {0, 0}, {122, 0});
  // The pivot is on the left edge, so the label grows to the right as it fits itself to a longer
  // line.
  radio._text = origin.Label("text", "", Theme::kTinyText).Size(10, 24).Pivot({0, 0.5f}).OneLine().FitBoth();
}
