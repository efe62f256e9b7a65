#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/record.h"

/// Local notifications. They are kept as a schedule in the stored settings, so that a later run can still cancel them.
/// While the game runs, even minimised, those that fall due are handed to a back end that shows them on the desktop;
/// once the game is closed nothing shows them.
namespace Notifications {

struct Channel {
  std::string id, name, description;
  int importance = 3;
};

struct Notification {
  int id = 0;
  std::string channel, title, text;
  /// Local time.
  DateTime fire_time;
  RECORD_FIELDS(id, channel, title, text, fire_time)
};

/// Holds for this run.
void RegisterChannel(const Channel& channel);

/// Returns the id for `Cancel`; 0, with a logged error, for a channel that is not registered.
int Send(const std::string& channel, const std::string& title, const std::string& text, DateTime fire_time);
/// Both also take a notification that was already shown off the desktop.
void Cancel(int id);
void CancelAll();

/// Those whose time has not come yet, in the order of sending.
std::vector<Notification> Scheduled();

/// Shows notifications on the desktop. Calls come on the main thread, and each must return at once.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void Show(const Notification& notification) = 0;
  /// `id` is one that `Show` was given.
  virtual void Close(int id) = 0;
};

/// The desktop's notification service, with the game's name and icon. Where there is none it shows nothing and says
/// nothing.
std::unique_ptr<Backend> DesktopBackend(std::string app_name);

/// Null, the default, shows nothing. A new back end shows only those that fall due from now on.
void SetBackend(std::unique_ptr<Backend> backend);

/// Hands every notification whose time came since the last call to the back end and takes it off the schedule. Cheap
/// enough for every frame.
void ShowDue();

}  // namespace Notifications
