/*
 * Keeps at most one pending notification for each channel and moves every firing time out of the
 * night. Leaving by pause or quit schedules two fixed reminders and whatever the registered makers
 * ask for, while gaining focus cancels them all. The ids by channel are static, so they outlive
 * the component that wrote them.
 */
#include "game/services/mobile_noti.h"

#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/tables/def.h"
#include "platform/log.h"
#include "platform/notifications.h"

namespace {

constexpr int kMorning = 9, kNight = 22;
/// Half an hour short of a week.
constexpr int kMissedAfter = 603'000;

// 23:30 becomes 9:00 the next day, and 3:00 becomes 9:00 the same day. 22:00 sharp already counts
// as night.
DateTime OutOfTheNight(DateTime time) {
  if (time.Hour() >= kMorning && time.Hour() < kNight) return time;
  return time.Date().AddDays(time.Hour() >= kNight ? 1 : 0).AddHours(kMorning);
}

std::string ChosenNick() {
  return User::data() && User::data()->nick != UserData::DefaultNick() ? std::string(User::data()->nick) : "";
}

}  // namespace

void MobileNoti::Register(const std::string& ch, const std::string& text, int delay) {
  // A pause followed by a quit schedules twice, so the earlier notification has to go first.
  if (const auto pending = ids.find(ch); pending != ids.end()) {
    Notifications::Cancel(pending->second);
  } else {
    Notifications::RegisterChannel({ch, ch, ch});
  }
  const DateTime fire_time = OutOfTheNight(DateTime::Now().AddSeconds(delay));
  ids[ch] = Notifications::Send(ch, StringEx::LF("dear{0}", ChosenNick()), text, fire_time);
  Debug::Log(Format("noti {0}/{1}", text, fire_time.ToString()));
}

void MobileNoti::RegisterNotiMaker(Maker maker) {
  if (maker) notiMakers.push_back(std::move(maker));
}

void MobileNoti::WhenOff() {
  Register("full", StringEx::L("noti_FullOfftime"), Def::LIMIT_AWAY_SEC);
  Register("missing", StringEx::L("noti_MissingYou"), kMissedAfter);
  for (const Maker& maker : notiMakers) {
    if (const std::optional<DataNoti> request = maker()) Register(request->ch, request->text, request->delay);
  }
}

void MobileNoti::OnApplicationPause(bool paused) {
  if (paused) WhenOff();
}

void MobileNoti::OnApplicationFocus(bool focused) {
  if (focused) Notifications::CancelAll();
}
