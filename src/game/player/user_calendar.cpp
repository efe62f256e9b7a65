// The offline reward, and the turn of the day, the week and the month.

#include "battle/stage/stage.h"
#include "foundation/number_ex.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "game/tables/def.h"
#include "game/tables/game_data.h"
#include "ui/popups/reward_msg.h"
#include "ui/toasts/toast_group.h"

using StringEx::L;

namespace {

constexpr int kDailyTickets = 3;
/// The counter that holds when the offline reward was last paid, in minutes since 1970 UTC.
constexpr char kPaidUntilKey[] = "offline_until";
/// Time that was paid for is not paid again after the clock is set back. But a stamp further ahead than this came from
/// a clock that was plainly wrong, and must not cost the player his rewards until then.
constexpr int64_t kMostMinutesAhead = 7 * 24 * 60;
constexpr int64_t kMillisecondsAMinute = 60'000;

/// How many of the last `minutes` were not paid for before. From now on they all are.
int ClaimMinutes(int minutes) {
  const int now = NumberEx::ToInt(static_cast<double>(DateTime::UtcNow().ToEpochMs() / kMillisecondsAMinute));
  int& paid_until = User::data()->rcd_int[kPaidUntilKey];
  const int64_t unpaid = int64_t{now} - paid_until;
  if (unpaid < -kMostMinutesAhead || unpaid >= minutes) {
    paid_until = now;
    return minutes;
  }
  paid_until = std::max(paid_until, now);
  return static_cast<int>(std::max<int64_t>(unpaid, 0));
}

DateTime SundayOf(DateTime time) { return time.Date().AddDays(-static_cast<int>(time.DayOfWeek())); }

void MakeRepurchasable(bool IAPMeta::*period) {
  UserData& record = *User::data();
  for (const auto& [id, item] : GameData::meta().iap) {
    const DateTime* stamp = record.dts_iap.Find(id);
    // An unset stamp belongs to an item that was never bought.
    if (!(item.*period) || !stamp || *stamp == DateTime()) continue;
    record.dts_iap.erase(id);
    record.rcd_int.erase(id);
    ToastGroup::Show(StringEx::LF("YouCanRepurchase", L(id)));
  }
}

}  // namespace

void User::GetOfflineReward(double seconds) {
  const int away = static_cast<int>(std::clamp<double>(seconds, 0, Def::LIMIT_AWAY_SEC)) / Def::SEC_MIN;
  const int minutes = away > 0 ? ClaimMinutes(away) : 0;
  if (minutes == 0) return;
  const auto [soul_a_minute, gold_a_minute] = Stage::ResourcePerMinute(data()->stageHigh);
  const Resource soul = Resource::Soul(soul_a_minute * static_cast<float>(minutes));
  const Resource gold = Resource::Gold(gold_a_minute * minutes);
  AddResource(gold);
  AddResourceBig(soul);

  RewardsMsg& popup = *RewardsMsg::inst();
  soul.InitToSlot(popup.GetNextSlot());
  gold.InitToSlot(popup.GetNextSlot());
  popup.Show(L("OfflineReward") + "\n<color=cyan>" + TimeEx::ToFormattedShortString(TimeSpan::FromMinutes(minutes)) +
             "</color>");
  BackendMng::Log("offline", "min", minutes);
}

void User::CheckDateChanged(uint64_t now) {
  // Both come from the clock that timed the load, so a device whose own clock runs ahead gains nothing.
  const DateTime last = TimeEx::ToDateTime(data()->lastLogin), today = TimeEx::ToDateTime(now);
  if (last.Date() >= today.Date()) return;
  OnDayChanged();
  if (inst()->isBackUp) BackUp();
  if (SundayOf(last) < SundayOf(today)) OnWeekChanged();
  if (last.Month() != today.Month() || last.Year() != today.Year()) OnMonthChanged();
}

void User::StampLogin(uint64_t now) {
  uint64_t& last = data()->lastLogin;
  if (last < now || last - now > kMostMinutesAhead * kMillisecondsAMinute) last = now;
}

void User::OnDayChanged() {
  UserData& record = *data();
  record.dq.clear();
  ++record.att;
  record.attCheck = false;
  RewardMsg::inst()->Enqueue(L("Welcome!") + " " + NumberEx::ToOrdinal(record.att), Resource::kTicket, kDailyTickets);
  AddResource(Resource::kTicket, kDailyTickets);

  const DateTime last_login = TimeEx::ToDateTime(record.lastLogin);
  for (const auto& [id, paid_until] : record.dts_iap) {
    const IAPMeta* item = GameData::meta().iap.Find(id);
    if (item && item->duration != 0 && paid_until >= last_login) item->GetReward();
  }
  MakeRepurchasable(&IAPMeta::day);
}

void User::OnWeekChanged() { MakeRepurchasable(&IAPMeta::week); }

void User::OnMonthChanged() {
  data()->time_m = 0;
  data()->onlineCheck = 0;
  MakeRepurchasable(&IAPMeta::month);
}
