/*
 * Creates the ad card from its template and runs its countdown, which ends by removing the card
 * and running the callback.
 */
#include "game/services/ad_card.h"

#include "foundation/resources_store.h"
#include "foundation/string_ex.h"

void AdCard::Show(Action on_earned) {
  playing = ResourcesStore::LoadTemplate("PrefabLibrary/AdCard")->Instantiate().Get<AdCard>();
  // The routine runs on the card itself, so destroying the card early also ends the countdown
  // before `on_earned`.
  playing->StartRoutine(playing->Co_Play(std::move(on_earned)));
}

Routine AdCard::Co_Play(Action on_earned) {
  const double end = Time::real_now() + kSeconds;
  while (Time::real_now() < end) {
    const auto remain = static_cast<float>(end - Time::real_now());
    // Rounded up: 4.2 seconds left reads as 5, while the bar below stands at 0.16.
    txt_remain->SetText(StringEx::LF("ad_remain", static_cast<int>(std::ceil(remain))));
    fill_progress->SetFill(1 - remain / kSeconds);
    co_await WaitFrame();
  }
  node()->Destroy();
  on_earned();
}
