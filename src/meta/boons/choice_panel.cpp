/*
 * Runs a draw of boon cards from the request to the pick. A request opens the window or joins a
 * queue; opening deals the cards one after another, lights the best and starts a countdown that
 * ends by choosing the first card. Closing lifts the hold on game time and then opens the next
 * queued draw. Dealing has to finish before the scores are compared, since a score depends on the
 * other cards.
 */
#include "meta/boons/choice_panel.h"

#include <algorithm>

#include "battle/stage/stage.h"
#include "battle/weapons/thrown_weapon.h"
#include "foundation/color_ex.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "foundation/wait_ex.h"
#include "game/device/sfx.h"
#include "game/device/vibration.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/boons/choice_item.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "ui/windows/um.h"

namespace {

/// The card kinds in the order of the weights.
constexpr ChoiceType kDrawOrder[] = {ChoiceType::Gold,     ChoiceType::Soul,  ChoiceType::God,   ChoiceType::Spirit,
                                     ChoiceType::Artifact, ChoiceType::Spell, ChoiceType::Throw, ChoiceType::Health};
/// A card that still repeats a title after this many draws stays as it is.
constexpr int kMostDraws = 100;
constexpr int kCountdownSteps = 100;
constexpr float kCountdownStep = 0.1f;
constexpr Vec2 kOutOfSight{-11111, -1111};

std::vector<const ArtifactMeta*> OwnedArtifacts() {
  std::vector<const ArtifactMeta*> owned;
  // Taken by reference, since the list keeps pointers into the table; the address of a copy would
  // dangle after its turn of the loop.
  for (const ArtifactMeta& artifact : GameData::meta().artifactArr) {
    if (artifact.GetLevel() > 0) owned.push_back(&artifact);
  }
  return owned;
}

/// A card for one of the rows, or gold or soul when there is none.
template <class Row>
ChoiceData CardOfAny(const std::vector<const Row*>& rows, ChoiceData (Row::*to_card)() const) {
  // With no rows an even toss decides, in a duel too, although gold and soul have weight 0 there.
  if (!rows.empty()) return (RandomEx::Sample(rows)->*to_card)();
  return RandomEx::Percent(50) ? ChoicePanel::GoldChoice() : ChoicePanel::SoulChoice();
}

}  // namespace

void ChoicePanel::Show(bool isPVP, int iter, int max) {
  // Also true while the window is closed but draws still wait, so a new request cannot overtake
  // them.
  if (IsBusy()) {
    waiting_.push_back({isPVP, iter, max});
  } else {
    Open({isPVP, iter, max});
  }
}

void ChoicePanel::Open(Draw draw) {
  UIWindow::Show();
  SFX::Play("gacha");
  Vibration::Vibrate(20);
  txt_count->SetText(StringEx::L("Boon") + (draw.is_pvp ? Format(" {0} / {1}", draw.iter + 1, draw.max) : ""));
  Deal(draw.is_pvp);
  CompareItmes();
  // CheatReroll can open over an open window; without this the old countdown would run on beside
  // the new one and pick early.
  countdown_.Stop();
  countdown_ = StartRoutine(Co_Countdown());
  // Their particles would hang frozen over the cards.
  UM::inst()->ps_up->node()->SetPosition(kOutOfSight);
  UM::inst()->touchFX->node()->SetPosition(kOutOfSight);
}

void ChoicePanel::OpenNext() {
  // A reroll may have opened the window in the meantime; the draw then stays queued until the next
  // close.
  if (isActive() || waiting_.empty()) return;
  const Draw draw = waiting_.front();
  waiting_.erase(waiting_.begin());
  Open(draw);
}

void ChoicePanel::Deal(bool is_pvp) {
  for (ChoiceItem* card : choiceItems) {
    // The others include cards not dealt yet, which still carry their titles from the last draw,
    // so the first card avoids those as well.
    const auto has_same_title = [card](const ChoiceItem* other) {
      return other != card && other->txt_name->text() == card->txt_name->text();
    };
    for (int draws = 0; draws < kMostDraws; ++draws) {
      RandomItem(*card, is_pvp);
      if (std::ranges::none_of(choiceItems, has_same_title)) break;
    }
  }
}

void ChoicePanel::RandomItem(ChoiceItem& card, bool isPVP) {
  // The index drawn from the weights picks the kind at the same place in kDrawOrder: index 3 is a
  // spirit. The two lists must keep the same order and length.
  switch (kDrawOrder[RandomEx::Gatcha(isPVP ? chances_pvp : chances_all)]) {
    case ChoiceType::Gold: return card.Init(GoldChoice());
    case ChoiceType::Soul: return card.Init(SoulChoice());
    case ChoiceType::God: return card.Init(CardOfAny(GodMeta::GetAvailables(), &GodMeta::ToChoiceData));
    case ChoiceType::Spirit: return card.Init(CardOfAny(SpiritData::GetAvailables(), &Race::ToChoiceDataAsSpirit));
    case ChoiceType::Artifact: return card.Init(CardOfAny(OwnedArtifacts(), &ArtifactMeta::ToChoiceData));
    case ChoiceType::Spell: return card.Init(SpellBoonData::New());
    case ChoiceType::Throw: return card.Init(ThrownWeapon::ToChoiceData());
    case ChoiceType::Health: return card.Init(HealthChoice());
  }
}

ChoiceData ChoicePanel::GoldChoice() {
  const auto [soul, gold] = Stage::ResourcePerMinute(User::data()->stageHigh);
  return {.type = ChoiceType::Gold, .key = 2 * gold};
}

ChoiceData ChoicePanel::SoulChoice() {
  const auto [soul, gold] = Stage::ResourcePerMinute(User::data()->stageHigh);
  return {.type = ChoiceType::Soul, .reward = soul};
}

void ChoicePanel::CompareItmes() {
  // Ties all light up: scores of 5, 9 and 9 light two cards. There must be at least one card.
  const int best = (*std::ranges::max_element(choiceItems, {}, &ChoiceItem::Score))->Score();
  for (ChoiceItem* card : choiceItems)
    card->img_bg->SetColor(card->Score() == best ? ColorEx::egiptianBlue : Colors::kBlack);
}

void ChoicePanel::CheatReroll() {
  if (User::data()->tester) Open({false, 0, 0});
}

Routine ChoicePanel::Co_Countdown() {
  ChoiceItem& first = *choiceItems.front();
  const auto show_steps_left = [&](int steps) {
    timer = static_cast<float>(steps) * kCountdownStep;
    first.txt_auto->SetText(Format("{0:0.0}s", timer));
  };
  show_steps_left(kCountdownSteps);
  go_touchProtector->SetActive(true);
  // Real time, as the window holds game time at 0 and a wait in game time would not end. The timer
  // stands at 10.0 for this first second, so the pick comes about 11 seconds after opening.
  co_await WaitEx::GetReal(1);
  go_touchProtector->SetActive(false);
  for (int steps = kCountdownSteps - 1; steps >= 0; --steps) {
    co_await WaitEx::GetReal(kCountdownStep);
    show_steps_left(steps);
  }
  first.Choose();
}

void ChoicePanel::OnEnable() {
  UIWindow::OnEnable();
  GM::AddTimeSlower(node(), 0);
}

void ChoicePanel::OnDisable() {
  UIWindow::OnDisable();
  GM::RemoveTimeSlower(node());
  // Not at once: the card that was picked has yet to grant what it shows.
  if (!waiting_.empty()) InvokeReal(0, [this] { OpenNext(); });
}

void ChoicePanel::Update() {
  if (Input::ConsumeKey(Key::Escape)) Hide();
}
