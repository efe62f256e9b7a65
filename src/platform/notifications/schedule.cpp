#include <algorithm>
#include <set>

#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/prefs.h"

namespace Notifications {
namespace {

constexpr std::string_view kScheduleKey = "notifications";
/// How often the schedule is read while the game runs; a notification may come this much late.
const TimeSpan kLookEvery = TimeSpan::FromSeconds(1);

std::set<std::string> channels;
int last_id = 0;

std::unique_ptr<Backend> backend;
/// Those that fell due after this were not shown yet.
DateTime last_look;
/// Those on the desktop now, which cancelling takes off it again.
std::set<int> shown;

/// With those whose time has come.
std::vector<Notification> Stored() {
  try {
    return Records::FromJson<std::vector<Notification>>(Json::Parse(Prefs::GetString(kScheduleKey, "[]")));
  } catch (const JsonError&) {
    return {};
  }
}

void Store(const std::vector<Notification>& schedule) {
  Prefs::SetString(kScheduleKey, Records::ToJson(schedule).Write());
}

void TakeOffTheDesktop(int id) {
  if (shown.erase(id) && backend) backend->Close(id);
}

}  // namespace

void RegisterChannel(const Channel& channel) { channels.insert(channel.id); }

int Send(const std::string& channel, const std::string& title, const std::string& text, DateTime fire_time) {
  if (!channels.contains(channel)) {
    Debug::LogError("No notification channel " + channel);
    return 0;
  }
  std::vector<Notification> schedule = Scheduled();
  for (const Notification& pending : schedule) last_id = std::max(last_id, pending.id);
  schedule.push_back({++last_id, channel, title, text, fire_time});
  Store(schedule);
  return last_id;
}

void Cancel(int id) {
  std::vector<Notification> schedule = Scheduled();
  std::erase_if(schedule, [id](const Notification& pending) { return pending.id == id; });
  Store(schedule);
  TakeOffTheDesktop(id);
}

void CancelAll() {
  Prefs::DeleteKey(kScheduleKey);
  while (!shown.empty()) TakeOffTheDesktop(*shown.begin());
}

std::vector<Notification> Scheduled() {
  std::vector<Notification> schedule = Stored();
  std::erase_if(schedule, [](const Notification& pending) { return pending.fire_time < DateTime::Now(); });
  return schedule;
}

void SetBackend(std::unique_ptr<Backend> new_backend) {
  backend = std::move(new_backend);
  shown.clear();
  last_look = DateTime::Now();
}

void ShowDue() {
  const DateTime now = DateTime::Now();
  // A clock set back starts the watch again, rather than holding it up for as long.
  last_look = std::min(last_look, now);
  if (!backend || now - last_look < kLookEvery) return;
  std::vector<Notification> schedule = Stored();
  const auto due = [now](const Notification& pending) { return pending.fire_time <= now; };
  if (std::ranges::any_of(schedule, due)) {
    // Those that fell due before the back end came, such as in an earlier run, are stale.
    for (const Notification& pending : schedule) {
      if (!due(pending) || pending.fire_time <= last_look) continue;
      backend->Show(pending);
      shown.insert(pending.id);
    }
    std::erase_if(schedule, due);
    Store(schedule);
  }
  last_look = now;
}

}  // namespace Notifications
