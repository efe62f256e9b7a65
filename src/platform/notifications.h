#pragma once

#include <string>
#include <vector>

#include "platform/record.h"

/// Local notifications. A desktop shows none: they are kept as a schedule in the stored settings.
namespace Notifications {

struct Channel {
  std::string id, name, description;
  int importance = 3;
};

struct Notification {
  int id = 0;
  std::string channel, title, text;
  DateTime fire_time;
  RECORD_FIELDS(id, channel, title, text, fire_time)
};

/// Holds for this run.
void RegisterChannel(const Channel& channel);

/// Returns the id for `Cancel`; 0, with a logged error, for a channel that is not registered.
int Send(const std::string& channel, const std::string& title, const std::string& text, DateTime fire_time);
void Cancel(int id);
void CancelAll();

/// Those whose time has not come yet, in the order of sending.
std::vector<Notification> Scheduled();

}  // namespace Notifications
