/*
 * Answers whether a shop item can still be bought and hands over what it holds. Purchase counts
 * and time stamps sit in the user record under the item's id. GetPurchased updates that record
 * first, then pays through GetReward, which takes its soul and gold amounts from Income.
 */
#include "game/tables/iap_meta.h"

#include "battle/stage/stage.h"
#include "foundation/number_ex.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "ui/toasts/toast_group.h"

bool IAPMeta::IsLimitedAndPurchased() const {
  const int* count = User::data()->rcd_int.Find(id);
  return limit > 0 && count && *count >= limit;
}

// The last second already counts as over, and a missing stamp reads as zero.
bool IAPMeta::IsByTimeAndPurchased() const { return Remaining().TotalSeconds() > 1; }

TimeSpan IAPMeta::Remaining() const {
  const DateTime* stamp = User::data()->dts_iap.Find(id);
  return stamp ? *stamp - DateTime::Now() : TimeSpan();
}

void IAPMeta::GetPurchased() const {
  UserData& user = *User::data();
  if (duration != 0) {
    DateTime& end = user.dts_iap[id];
    // A running term is extended: 30 days bought with 5 left end 35 days from now, while a lapsed
    // term starts from now. A negative duration steps back from the maximum date, which stays in
    // range.
    end = (duration < 0 ? DateTime::MaxValue() : std::max(end, DateTime::Now())).AddDays(duration);
  }
  if (priceType == KEY_CASH) user.vip_exp = NumberEx::ToInt(static_cast<double>(user.vip_exp) + price);
  if (limit > 0) User::RecordInt(id, 1);
  if (!pass.empty()) user.pass[pass].a = true;
  GetReward();
  User::SaveAfterFrame(false);
  ToastGroup::Show(StringEx::L("Purchased"));
  BackendMng::Log(id);
  if (callback) callback();
}

std::pair<BigNumber, int> IAPMeta::Income() const {
  const auto [soul_a_minute, gold_a_minute] = Stage::ResourcePerMinute(User::data()->stageHigh);
  // The table's soul and gold are minutes of income at the highest stage, so 60 at 5 a minute pays
  // 300.
  return {soul_a_minute * static_cast<float>(soul), NumberEx::ToInt(static_cast<double>(gold) * gold_a_minute)};
}

void IAPMeta::GetReward() const {
  const auto [soul_amount, gold_amount] = Income();
  for (auto [count, reward] : {std::pair{gem, Resource::Gem(gem)},
                               {rbox, Resource::Rbox(rbox)},
                               {ticket, Resource::Ticket(ticket)},
                               {tk_ad, Resource::TicketAd(tk_ad)},
                               {soul, Resource::Soul(soul_amount)},
                               {gold, Resource::Gold(gold_amount)}}) {
    if (count > 0) User::GetReward(reward, StringEx::L(id));
  }
}
