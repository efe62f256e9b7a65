/*
 * Builds the full-screen window in which the player picks one of three cards. MakeCard creates a
 * card's nodes and shares them between two components: ChoiceItem holds the texts and images, and
 * CardLook reads these back each frame to decide which plates and marks to show. The panel gets
 * the finished cards in order from left to right.
 */
#include "content/kit/window.h"
#include "content/main_screen/main_screen.h"
#include "foundation/string_ex.h"
#include "meta/boons/choice_item.h"
#include "meta/boons/choice_panel.h"
#include "platform/device.h"
#include "platform/frame_time.h"

namespace {

constexpr Vec2 kCard{296, 440};
// Three cards and two gaps of 36 take 3 * 296 + 72 = 960 of the row's 1280, which leaves 160 on
// either side.
constexpr int kCards = 3;

/// Deals a card in when the window opens, turns the light behind its picture, and dresses it after what it shows.
class CardLook : public Component {
 public:
  Ref<ChoiceItem> card;
  Ref<Node> rays, best_mark, duration, countdown, warning;
  float delay = 0;

  void OnEnable() override {
    // The width is zeroed at once and not by the tween, so a card stays unseen while it waits out
    // its delay.
    node()->SetLocalScale({0, 1});
    Tweens::ScaleX(node(), 1, 0.25f).SetEase(Ease::OutBack).SetDelay(delay).SetReal();
  }
  void OnDisable() override { Tweens::Kill(node()); }

  void LateUpdate() override {
    constexpr float kDegreesPerSecond = 14;
    // Subtracting turns the rays clockwise, one round in about 26 seconds.
    rays->SetLocalRotation(rays->local_rotation() - kDegreesPerSecond * Time::real_delta());
    // The mark follows the background's colour: whatever is not exactly kBlack counts as marked.
    best_mark->SetActive(card->img_bg->color() != Colors::kBlack);
    // The plates are switched, not the labels on them: an empty text hides its plate, and a text
    // set later brings it back on the next pass.
    duration->SetActive(!card->txt_notOwned->text().empty());
    countdown->SetActive(!card->txt_auto->text().empty());
    warning->SetActive(!card->txt_replace->text().empty());
  }
};

ChoiceItem& MakeCard(Ui row, int index) {
  const Ui root = row.Panel(Format("card{0}", index), "UI/panel").Size(kCard.x, kCard.y);
  auto& card = root.Add<ChoiceItem>();
  auto& look = root.Add<CardLook>();
  root.OnClick(card, &ChoiceItem::Choose);
  card.mat_spirit.shader = Shader::Spirit;
  card.mat_god.shader = Shader::Unlit;
  look.card = &card;
  // Cards open one after another: the third starts at 0.16 s and is done at 0.41 s.
  look.delay = 0.08f * static_cast<float>(index);

  const Ui art = root.Panel("art", "UI/round").At(14, 14, kCard.x - 28, 216).Tint(Color::Hex(0x8468e8));
  card.img_bg = art.Panel("img_bg", "UI/round").Tint(Colors::kBlack);
  // The see-through look comes from a fade, and the tint stays kBlack, the value that CardLook
  // compares with.
  card.img_bg->CrossFadeAlpha(0.5f, 0, true);
  look.rays = art.Picture("rays", "UI/rays").Size(230, 230).Tint({1, 0.95f, 0.75f, 0.4f});
  art.Picture("glow", "UI/glow").Size(200, 200).Tint({1, 1, 1, 0.3f});
  card.img_icon = art.Picture("img_icon").Size(136, 136);

  // The ribbon starts at 212 while the art ends at 230, so it overlaps the art by 18 px and must
  // be made after it.
  const Ui ribbon = root.Panel("ribbon", "UI/title_bar").At(8, 212, kCard.x - 16, 54);
  card.txt_name = ribbon.Label("txt_name", "", Theme::kLargeText).Fill({12, 2, 12, 2}).OneLine().Tint(Theme::kGold);
  card.txt_desc = root.Label("txt_desc").At(20, 272, kCard.x - 40, 106);

  const Ui duration = root.Panel("duration", "UI/pill").Pin(Align::LowerCenter, {180, 38}, {0, 18});
  duration.Picture("icon", "Icons/icon_time").At(10, 5, 28, 28);
  card.txt_notOwned = duration.Label("txt_notOwned", "", 20).Fill({38, 0, 14, 0}).OneLine();
  look.duration = duration;

  root.Panel("rim", "UI/frame").Fill(3).Tint(Color::Hex(0x6d60b8));
  // Same inset as the rim and made after it, so the gold frame covers the rim while it is shown.
  const Ui best = root.Panel("best", "UI/frame").Fill(3).Tint(Theme::kGold);
  best.Picture("star", "UI/star").Pin(Align::UpperCenter, {54, 54}, {0, -28}).Tint(Theme::kGold);
  look.best_mark = best;

  const Ui warning = root.Panel("warning", "UI/badge").Pin(Align::UpperRight, {104, 32}, {20, 20});
  card.txt_replace = warning.Label("txt_replace", "", Theme::kSmallText).Fill({8, 0, 8, 0}).OneLine();
  look.warning = warning;

  // The negative inset hangs this plate below the card, from 12 to 52 px under its edge.
  const Ui countdown = root.Panel("countdown", "UI/pill").Pin(Align::LowerCenter, {240, 40}, {0, -52});
  countdown.Label("caption", StringEx::L("Auto pick"), Theme::kSmallText)
      .Fill({18, 0, 84, 0})
      .Left()
      .OneLine()
      .Tint(Theme::kMuted);
  // Starts at 156, just where the caption ends: 240 - 84 = 156.
  card.txt_auto = countdown.Label("txt_auto").Fill({156, 0, 18, 0}).Right().OneLine();
  look.countdown = countdown;
  return card;
}

}  // namespace

void BuildBoonWindow(Ui windows) {
  // The solid backdrop is a graphic already, so Blocking uses it and presses beside the cards go
  // no further.
  const Ui root = windows.Solid("ChoicePanel", Theme::kBackdrop.WithAlpha(0.9f)).Blocking();
  auto& panel = root.Add<ChoicePanel>();
  root.Group("light").Skin("UI/glow").Size(1400, 820).Tint(Color::Hex(0x7a5cff, 0.35f));
  panel.txt_count =
      root.Label("txt_count", "", 44).Pin(Align::UpperCenter, {600, 60}, {0, 88}).OneLine().Tint(Theme::kGold);

  const Ui row = root.Group("cards").At(0, 184, 1280, kCard.y).Row(36);
  // The panel keeps pointers, so the cards must stay alive as long as it uses them.
  for (int i = 0; i < kCards; ++i) panel.choiceItems.push_back(&MakeCard(row, i));
  if (Device::IsEditor()) {
    root.TextButton("btn_cheatreroll", "Reroll", ButtonStyle::Red)
        .Pin(Align::LowerRight, {130, 52}, {20, 20})
        .OnClick(panel, &ChoicePanel::CheatReroll);
  }
  // Must stay the last child: it fills the window over the cards and, while active, takes the
  // presses meant for them. It is built active.
  panel.go_touchProtector = root.Group("go_touchProtector").Blocking();
}
