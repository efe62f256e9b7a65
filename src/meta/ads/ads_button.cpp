/*
 * Offers gems, soul and gold at a randomly drawn multiple, or a boon, in return for an ad. `Timer`
 * runs the cooldown down and turns the button on once that is over and a charge is held;
 * `DoRewarded` turns it off again, and `GetReward` spends the charge and pays. The charges and the
 * on state are static, so `AdsPanel` reads them directly, and it sends its own offers through the
 * button's `DoRewarded`.
 */
#include "meta/ads/ads_button.h"

#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/services/ads_mng.h"
#include "game/services/backend_mng.h"
#include "meta/boons/choice_panel.h"
#include "platform/device.h"
#include "platform/online.h"
#include "ui/dialogs/common_little_menu.h"
#include "ui/windows/um.h"

using StringEx::L;

namespace {

constexpr int kMinutesOfIncome = 19;
constexpr int kLargestBonus = 50;
constexpr int kTicketCooldown = 3;

struct Offer {
  const char* label_key;
  Resource base;

  // An amount in `b` comes back as soul whatever `base.r` says, so only a soul offer may use it.
  Resource Times(int factor) const {
    return base.b ? Resource::Soul(*base.b * static_cast<float>(factor)) : Resource::New(base.r, base.n * factor);
  }
  /// Fills `form` with the name, the least and the most that it can pay.
  std::string Label(std::string_view form) const {
    const auto amount = [](const Resource& reward) {
      return reward.b ? reward.b->ToString() : std::to_string(reward.n);
    };
    return Format(form, L(label_key), amount(base), amount(Times(kLargestBonus)));
  }
};

std::vector<Offer> Offers(int gems) {
  const auto [soul, gold] = Stage::ResourcePerMinute(User::data()->stageHigh);
  return {{"Gem", Resource::Gem(gems)},
          {"Soul", Resource::Soul(soul * static_cast<float>(kMinutesOfIncome))},
          {"Gold", Resource::Gold(gold * kMinutesOfIncome)}};
}

/// A roll below `doubles_below` out of 100 at least doubles the reward.
int DrawBonus(float doubles_below) {
  // With 65 the odds are 1% for 50, 4% for 10, 10% for 5, 50% for 2 and 35% for 1. With 35, a
  // double falls to 20% and a single rises to 65%.
  const float roll = RandomEx::Random(0.0f, 100.0f);
  return roll < 1 ? kLargestBonus : roll < 5 ? 10 : roll < 15 ? 5 : roll < doubles_below ? 2 : 1;
}

int Charges() { return TimeEx::GetChance(User::data()->dt_ads, AdsButton::COOL_CHARGE, AdsButton::MAX_CHANCE); }

}  // namespace

void AdsButton::Awake() {
  originColor = img->color();
  oriPosOfRedDot = redDot->local_position();
  Inactivate(0);
  GM::AddTimer(1, Guard([this] { Timer(); }));
  AdsMng::inst()->Init();
}

void AdsButton::Inactivate(int Cool) {
  isActivated = false;
  if (!isShowingPanel) {
    btn->SetInteractable(false);
    img->SetColor(Colors::kGray);
  }
  remain = Cool == 0 ? COOLTIME : Cool;
  txt_cooltime->SetText(Format("{0}s", remain));
  txt_cooltime->node()->SetActive(true);
  CancelInvokes();
}

void AdsButton::Timer() {
  // The cooldown stands still until the player's data is there, which `Charges` reads.
  if (!User::IsFilled()) return;
  txt_cooltime->SetText(remain > 0 ? Format("{0}s", --remain) : "");
  chance = Charges();
  txt_adCount->SetText(std::to_string(chance));
  redDot->SetActive(chance > 0);
  // Without a charge, the wait for the next one replaces the cooldown just written.
  if (chance <= 0) {
    txt_cooltime->SetText(
        TimeEx::ToFormattedString(User::data()->dt_ads.AddSeconds(COOL_CHARGE + 1) - DateTime::Now()));
  }
  // `isActivated` keeps this to one `Activate` for each cooldown; a second would start another
  // repeating jump.
  if (remain <= 0 && chance > 0 && !isActivated) Activate();
}

void AdsButton::Activate() {
  isActivated = true;
  if (!isShowingPanel) {
    btn->SetInteractable(true);
    img->SetColor(originColor);
  }
  txt_cooltime->node()->SetActive(false);
  InvokeRepeating(RandomEx::Random(1.0f, 2.0f), 3, [this] { Jump(); });
}

void AdsButton::Jump() {
  if (redDot->active_self()) Tweens::LocalJump(redDot, oriPosOfRedDot, 6, 1, 0.2f);
}

void AdsButton::Btn_Do() {
  if (isShowingPanel) return UM::Get<AdsPanel>()->Show();
  // Drawn once as the menu opens, so all three offers hold the same factor, though the labels show
  // only the range: 20 gems up to 1000.
  const int bonus = DrawBonus(65);
  std::vector<Common_LittleMenu::Entry> menu;
  for (const Offer& offer : Offers(20)) {
    menu.emplace_back(offer.Label("{0} <color=lime>+{1}  +@(~{2})</color>"),
                      [this, reward = offer.Times(bonus)] { DoRewarded("", reward, {}); });
  }
  menu.emplace_back(L("Boon"), [this] { DoRewarded("", {}, [] { UM::Get<ChoicePanel>()->Show(false, 0, 0); }); });
  Common_LittleMenu::Show(400, 55, menu);
}

void AdsButton::DoRewarded(const std::string& name, std::optional<Resource> reward, Action cb) {
  // A ticket takes the place of the ad and shortens the cooldown to 3 seconds, but `GetReward`
  // still uses up a charge.
  if (User::data()->tk_ad > 0) {
    Inactivate(kTicketCooldown);
    User::AddResource(Resource::kTicketAdSkip, -1);
    User::ReportAccrued("ads_tk", 1);
    return GetReward(std::move(reward), cb);
  }
  Inactivate(0);
  // Nothing is paid until the ad calls back. The capture copies the arguments, as the callback may
  // run after this call has returned.
  AdsMng::inst()->ShowRewarded(Guard([=, this] {
    User::ReportAccrued("ads", 1);
    GetReward(reward, cb);
    Online::LogAttribution("rv_finish", {{"placement", name}});
  }));
}

void AdsButton::GetReward(std::optional<Resource> reward, const Action& cb) {
  // Counted before `dt_ads` is moved on, hence the 1 taken off for the charge spent now.
  chance = Charges() - 1;
  if (chance == 0) BackendMng::Log("Ads_X");
  User::data()->dt_ads = TimeEx::GetTimeUsedChance(User::data()->dt_ads, COOL_CHARGE, MAX_CHANCE);
  if (reward) {
    User::GetReward(*reward, L("Ads"));
    BackendMng::Log("ads_" + node()->name);
    BackendMng::Log(Format("ads_{0}", Device::SystemLanguage()));
  }
  if (cb) cb();
}

void AdsPanel::Show() {
  UIWindow::Show();
  size_t index = 0;
  for (const Offer& offer : Offers(25)) {
    Button& button = *btns.at(index++);
    button.node()->GetInChildren<Text>()->SetText(offer.Label("{0} <color=lime>+{1}  ~{2}</color>"));
    // Without this, a second `Show` would leave the old offer on the button, and one press would
    // run both.
    button.on_click.Clear();
    // Here the factor is drawn at the press, before the ad starts.
    button.on_click.Add([this, offer] { originButton->DoRewarded(offer.base.r, offer.Times(Bonus()), {}); });
  }
}

int AdsPanel::Bonus() {
  const int bonus = DrawBonus(35);
  if (bonus > 1) User::RecordInt(Format("ads_{0}", bonus), 1);
  return bonus;
}

void AdsPanel::Update() {
  if (!originButton) return;
  txt_chance->SetText(originButton->txt_adCount->text());
  txt_remain->SetText(originButton->txt_cooltime->text());
  go_block->SetActive(AdsButton::chance <= 0 || !AdsButton::isActivated);
}
