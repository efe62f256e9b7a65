/*
 * Sells random draws for gems, and runs the roulette, the hourly bonus and the equipment cooldown.
 * `Buy` takes the price and starts `Summon`, which draws an item, applies the bonus, gives the
 * item and shows it. The roulette and the result share `slot`, so `Summon` stops the roulette
 * before it writes there and starts it again after a pause. Until then `isIng` blocks both buying
 * and closing.
 */
#include "meta/summons/summon_panel.h"

#include "foundation/color_ex.h"
#include "foundation/number_ex.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/device/sfx.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "meta/collections/collection_rules.h"
#include "meta/summons/summon_draw.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "ui/popups/fade.h"
#include "ui/popups/simple_popup.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/item_slot.h"
#include "ui/windows/um.h"

using StringEx::L;

namespace {

constexpr int kBonusDraws = 3;

}  // namespace

void SummonPanel::Awake() {
  UIWindow::Awake();
  for (ItemSlot* drawn : drawnSlots) drawn->SetActive(false);
}

void SummonPanel::Show() {
  UIWindow::Show();
  // Stopping the routines may end a `Summon` before it clears the flag itself, which would leave
  // the window locked.
  isIng = false;
  StopAllRoutines();
  co_roulette = StartRoutine(Co_Roulette());
  StartRoutine(Co_BonusClock());
  StartRoutine(Co_RefreshEquip());
  for (Button* button : {btn_10, btn_equip}) button->node()->SetActive(User::data()->IsTutorialOver());
}

void SummonPanel::Hide() {
  if (isIng) return;
  UIWindow::Hide();
  if (didInit) Collections::RefreshBadges();
}

bool SummonPanel::Buy(int price, int bet, bool is_equip) {
  // The flag is tested first, so a click during a summon costs nothing. Prices are negative
  // amounts.
  if (isIng || !User::AddResource(Resource::kGem, price)) return false;
  StartRoutine(Summon(bet, is_equip));
  return true;
}

void SummonPanel::Btn_SummonEquip() {
  DateTime& stamp = User::data()->dt_summonEquip;
  // `Buy` comes last in the test because it spends gems. The stamp, a reference into the user's
  // data, moves only once the purchase went through.
  if (TimeEx::GetChance(stamp, Cool_Equip, 1) <= 0 || !Buy(kLargePrice, 100, true)) return;
  stamp = TimeEx::GetTimeUsedChance(stamp, Cool_Equip, 1);
  RefreshEquip();
}

void SummonPanel::Btn_Desc() {
  SimplePopup::Show(L("Chance"), nullptr,
                    Format("x100: 1%\nx10: 4%\nx5: 19%\nx1: 76%\n\n{0} x{1}", L("Spirit"), SpiritData::GachaMulti));
}

ItemSlot& SummonPanel::NextHistorySlot() {
  // After the last slot the oldest result is overwritten; moving its node to the end keeps the
  // newest result last among its siblings.
  if (iter_slot == drawnSlots.size()) iter_slot = 0;
  ItemSlot& drawn = *drawnSlots[iter_slot++];
  Node* place = drawn.node();
  place->SetAsLastSibling();
  Tweens::ShakeScale(place, 0.08f, 0.2f, 1, 90, true).SetDelay(0.18f).OnComplete([place] {
    place->SetLocalScale(0.7f);
  });
  return drawn;
}

Routine SummonPanel::Summon(int bet, bool isEquip) {
  isIng = true;
  SFX::Play("tong");
  Fade::FadeOut(ColorEx::myBlue, 0.05f);
  User::ReportAccrued("gacha", bet);
  User::RecordInt("gacha", bet);
  co_roulette.Stop();
  ItemSlot& drawn = NextHistorySlot();

  const auto pick = static_cast<SummonType>(RandomEx::Gatcha({30, 25, 25, 20}));
  auto [item, count] = SummonDraw::Of(isEquip ? SummonType::Equip : pick, bet);
  // The drawn count already contains the bet, and for spirits `GachaMulti` too. Dividing by both
  // leaves the multiplier: 50 coins at a bet of 10 make x5.
  const int unit = item.kind == SummonType::Spirit ? bet * SpiritData::GachaMulti : bet;
  const int multiplier = count / unit;
  auto rate = static_cast<float>(multiplier);
  const std::vector<SummonItem> layout = SummonItem::All();
  for (const auto& [key, factor] : bonusItems) {
    // The list is built anew here and may be shorter than when the bonus was rolled, so a key past
    // its end is skipped.
    if (key >= std::ssize(layout) || layout[key] != item) continue;
    // With a factor of 2.5, a count of 50 becomes 125 and a rate of 5 becomes 12.5.
    count = NumberEx::Ceil(factor * static_cast<float>(count));
    rate *= factor;
  }

  // Given before the first wait, so stopping the routine there cannot lose a paid item.
  item.Give(count);
  item.ShowIn(&drawn, count);
  item.ShowIn(slot, count);
  // Counts the bonus in, in whole units: 125 at a unit of 10 is recorded as 12.
  User::RecordGacha(count / unit);
  drawn.SetActive(true);
  drawn.go_selected->SetActive(bet > 10);
  ShowGrade(drawn, rate);

  co_await Wait{0.2f, true};
  co_roulette = StartRoutine(Co_Roulette());
  isIng = false;
  BackendMng::Log(Format("gacha_{0}{1}", bet, isEquip ? "_equip" : ""));
}

void SummonPanel::ShowGrade(ItemSlot& drawn, float rate) {
  // Each threshold reached adds one: 12.5 gives grade 2, and 100 gives 3.
  const int grade = (rate >= 5) + (rate >= 10) + (rate >= 100);
  drawn.img_frame->SetColor(grade > 0 ? ColorEx::GRADES[grade] : Colors::kBlack);
  // A product of tenths has no more than one decimal worth showing.
  const std::string factor = Format("x{0:0.#}", rate);
  drawn.txt_11->SetText(rate > 1 ? factor : "");
  if (rate <= 1) return;
  ToastGroup::Show(L("WinPrize") + " " + factor + "!");
  UM::PlayUpAt(*slot->node());
}

Routine SummonPanel::Co_Roulette() {
  SFX::Play("touch");
  for (SummonType kind = SummonType::Equip;;) {
    // Draws again until the kind differs from the one before, so the same kind is not asked for
    // twice running.
    for (const SummonType before = kind; kind == before;)
      kind = static_cast<SummonType>(RandomEx::Gatcha({25, 25, 25, 25}));
    const SummonDraw preview = SummonDraw::Of(kind, 1);
    preview.item.ShowIn(slot, preview.count);
    co_await Wait{0.04f, true};
  }
}

void SummonPanel::RefreshBonus() {
  const DateTime now = DateTime::Now();
  // The seed depends only on the player and the hour, so reopening the window does not reroll the
  // bonus.
  RandomGenerator generator(int64_t{User::data()->att} + now.Year() + now.Month() + now.Day() + now.Hour() +
                            Utf8::Length(User::data()->nick));
  const std::vector<SummonItem> layout = SummonItem::All();
  // The more items share the bonus, the larger it is: 40 items give 2.7.
  const float factor = NumberEx::Round(static_cast<float>(layout.size()) / 15, 1);
  bonusItems.clear();
  // Draws that hit the same item add up: twice 2.7 gives 5.4, and one picture fewer is shown.
  for (int i = 0; i < kBonusDraws; ++i) bonusItems[generator.Range(0, static_cast<int>(layout.size()))] += factor;

  for (Image* picture : bonusSlots) picture->node()->SetActive(false);
  size_t place = 0;
  for (const auto& [key, sum] : bonusItems) {
    bonusSlots.at(place)->SetSprite(layout[key].Icon());
    bonusSlots.at(place)->node()->SetActive(true);
    bonusTexts.at(place++)->SetText(Format("x{0:f1}", sum));
  }
}

Routine SummonPanel::Co_BonusClock() {
  for (int hour = -1;; co_await Wait{1, true}) {
    const DateTime now = DateTime::Now();
    txt_remainRefreshBonus->SetText(Format("{0}m {1}s", 59 - now.Minute(), 59 - now.Second()));
    // No hour equals -1, so the first pass fills the bonus at once; later passes do so when the
    // hour changes.
    if (std::exchange(hour, now.Hour()) != now.Hour()) RefreshBonus();
  }
}

void SummonPanel::RefreshEquip() {
  const DateTime stamp = User::data()->dt_summonEquip;
  const bool is_charged = TimeEx::GetChance(stamp, Cool_Equip, 1) > 0;
  txt_chanceEquip->SetText(is_charged ? "" : TimeEx::GetRemain(stamp, Cool_Equip, 1));
  btn_equip->SetInteractable(is_charged);
}

Routine SummonPanel::Co_RefreshEquip() {
  for (;; co_await Wait{1}) RefreshEquip();
}
