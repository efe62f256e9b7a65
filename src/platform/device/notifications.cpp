/*
 * Keeps pending notifications as a single JSON list in the preferences. Send and Cancel read the
 * list through Scheduled, change the copy and store it whole. Channels live in memory alone, so
 * they must be registered in each run before anything is sent.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <set>

#include "platform/log.h"
#include "platform/prefs.h"

namespace Notifications {
namespace {

constexpr std::string_view kScheduleKey = "notifications";

std::set<std::string> channels;
int last_id = 0;

void Store(const std::vector<Notification>& schedule) {
  Prefs::SetString(kScheduleKey, Records::ToJson(schedule).Write());
}

}  // namespace

void RegisterChannel(const Channel& channel) { channels.insert(channel.id); }

int Send(const std::string& channel, const std::string& title, const std::string& text, DateTime fire_time) {
  if (!channels.contains(channel)) {
    Debug::LogError("No notification channel " + channel);
    return 0;
  }
  std::vector<Notification> schedule = Scheduled();
  // Raises the counter past the ids stored by earlier runs: with 3 and 7 pending and a counter of
  // 0, the new id is 8. Ids start at 1, which leaves 0 to mean failure.
  for (const Notification& pending : schedule) last_id = std::max(last_id, pending.id);
  schedule.push_back({++last_id, channel, title, text, fire_time});
  Store(schedule);
  return last_id;
}

void Cancel(int id) {
  std::vector<Notification> schedule = Scheduled();
  std::erase_if(schedule, [id](const Notification& pending) { return pending.id == id; });
  Store(schedule);
}

void CancelAll() { Prefs::DeleteKey(kScheduleKey); }

std::vector<Notification> Scheduled() {
  try {
    auto schedule = Records::FromJson<std::vector<Notification>>(Json::Parse(Prefs::GetString(kScheduleKey, "[]")));
    // Drops past entries from the result; the stored list loses them at the next Send or Cancel.
    std::erase_if(schedule, [](const Notification& pending) { return pending.fire_time < DateTime::Now(); });
    return schedule;
  } catch (const JsonError&) {
    return {};
  }
}

}  // namespace Notifications
