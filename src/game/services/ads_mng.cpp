/*
 * Answers requests for ads by playing an AdCard when the flag of that kind is set, one card at a
 * time. Load sets the flags, and a failed load is logged and reported as an event through
 * BackendMng.
 */
#include "game/services/ads_mng.h"

#include "foundation/string_ex.h"
#include "game/services/ad_card.h"
#include "game/services/backend_mng.h"
#include "meta/ads/ads_button.h"
#include "platform/device.h"
#include "platform/log.h"
#include "ui/toasts/toast_group.h"

namespace {

void AlertNotLoaded() { ToastGroup::Alert(StringEx::L("Ads is not Loaded")); }

}  // namespace

void AdsMng::Init() {
  SceneSingleton::Init();
  LoadRewarded();
  LoadInter();
}

// The flag is set in a deferred call through a reference, so it must be a member that outlives the
// call. Load never clears it.
void AdsMng::Load(bool& is_loaded, const std::string& failure_event) {
  InvokeReal(0, [&is_loaded, failure_event] {
    if (Device::IsReachable()) {
      is_loaded = true;
      return;
    }
    Debug::LogError("Rewarded ad failed to load an ad with error : There is no network.");
    BackendMng::Log(failure_event);
  });
}

void AdsMng::LoadRewarded() { Load(ad_reward, "ads_failed_rewarded"); }

void AdsMng::LoadInter() {
  ad_inter = false;
  Load(ad_inter, "ads_failed_inter");
}

void AdsMng::ShowRewarded(Action cb) {
  if (AdCard::playing) return;
  // A request without an ad is dropped after the alert, but starts a new load for the next try.
  if (!ad_reward) {
    AlertNotLoaded();
    return LoadRewarded();
  }
  AdCard::Show([this, cb = std::move(cb)] {
    if (cb) cb();
    LoadRewarded();
  });
}

void AdsMng::ShowInter(Action cb) {
  if (AdCard::playing) return;
  // `cb` must be callable, since neither branch tests it.
  if (ad_inter) {
    AdCard::Show(std::move(cb));
  } else {
    AlertNotLoaded();
    AdsButton::remain = 2 * AdsButton::COOLTIME;
    cb();
  }
  // Runs while the card may still be playing; it clears the flag and loads the next ad.
  LoadInter();
}
