/*
 * Shows one active boon and counts it down directly in the player's record, through hooks that a
 * derived slot provides. The game's init event starts it. Expiry removes the boon, refreshes the
 * hero's stats and then tells the derived slot.
 */
#include "meta/collections/active_slot.h"

#include "battle/fighters/hero.h"
#include "foundation/wait_ex.h"
#include "game/gm.h"
#include "platform/format.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr float kTick = 0.1f;

}  // namespace

void ActiveSlot::Awake() {
  go->SetActive(false);
  GM::inst()->onInit.Add(this, &ActiveSlot::Init);
}

void ActiveSlot::Init() {
  // Init can run again, and two countdowns would use up the time twice as fast.
  StopAllRoutines();
  if (!Remaining() || *Remaining() <= 0) return Hide();
  const std::optional<Boon> boon = Describe();
  // A boon from other tables than ours stays in the record, and does nothing.
  if (!boon) return StepBack();
  Hero::inst()->RefreshStat();
  img_icon->SetSprite(boon->icon);
  durationMax = static_cast<float>(BuffData::DurationForOwnedEffect(boon->level));
  node()->SetAsFirstSibling();
  go->SetActive(true);
  StartRoutine(Co_Countdown());
}

Routine ActiveSlot::Co_Countdown() {
  // Asks again each tick, as the boon may leave the record during the wait. From 0.25 seconds it
  // goes to 0.15 and 0.05, and ends below 0.
  while (float* remaining = Remaining()) {
    txt_remain->SetText(Format("{0:f1}s", *remaining));
    fill_remain->SetFill(*remaining / durationMax);
    *remaining -= kTick;
    if (*remaining <= 0) break;
    co_await WaitEx::GetWait(kTick);
  }
  // Forgets the boon first, so that the stats are worked out without it.
  Hide();
  Hero::inst()->RefreshStat();
  OnExpired();
}

void ActiveSlot::Hide() {
  Forget();
  StepBack();
}

void ActiveSlot::StepBack() {
  node()->SetAsLastSibling();
  go->SetActive(false);
}

void ActiveSlot::OnClick() {
  if (const auto boon = Describe()) {
    SimplePopup::Show(Format("Lv.{0} {1}", boon->level, boon->name), nullptr, boon->effect.ToStringInfo(), 5);
  }
}
