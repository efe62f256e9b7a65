#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "platform/notifications.h"
#include "platform/notifications/calls.h"
#include "platform/render/sprite_library.h"
#include "platform/utf8.h"

namespace Notifications {
namespace {

/// A service that has not answered by then is taken to be away for that call.
constexpr int kAnswerMilliseconds = 2000;

/// Where the session bus listens; empty where there is none. Unlike the library's own search, this never starts one.
std::string SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime || !std::filesystem::exists(std::string(runtime) + "/bus")) return "";
  char* escaped = dbus_address_escape_value((std::string(runtime) + "/bus").c_str());
  std::string address = escaped ? std::string("unix:path=") + escaped : "";
  dbus_free(escaped);
  return address;
}

/// The bus refuses a text that is not UTF-8, and a nickname may come from anywhere.
std::string Clean(const std::string& text) { return Utf8::IsValid(text) ? text : Utf8::Encode(Utf8::Decode(text)); }

/// Talks to the service on a thread of its own, since it may take as long as it likes to answer.
class DbusBackend final : public Backend {
 public:
  DbusBackend(std::string app_name, Textures::Bitmap icon)
      : app_name_(Clean(app_name)),
        icon_(std::move(icon)),
        address_(SessionBusAddress()),
        worker_([this] { Work(); }) {}

  ~DbusBackend() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
  }

  void Show(const Notification& notification) override {
    Queue({notification.id, true, Clean(notification.title), Clean(notification.text)});
  }
  void Close(int id) override { Queue({id}); }

 private:
  struct Job {
    int id = 0;
    bool show = false;
    std::string title, text;
  };

  void Queue(Job job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  /// At the end it still takes what it showed off the desktop, but shows nothing new.
  void Work() {
    while (true) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) break;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        if (job.show && stopping_) continue;
      }
      job.show ? Notify(job) : CloseOnDesktop(job.id);
    }
    Disconnect();
  }

  bool Connect() {
    if (bus_ && dbus_connection_get_is_connected(bus_)) return true;
    Disconnect();
    if (address_.empty()) return false;
    DBusError error;
    dbus_error_init(&error);
    bus_ = dbus_connection_open_private(address_.c_str(), &error);
    if (bus_) dbus_connection_set_exit_on_disconnect(bus_, false);
    if (bus_ && !dbus_bus_register(bus_, &error)) Disconnect();
    dbus_error_free(&error);
    return bus_ != nullptr;
  }

  void Disconnect() {
    if (!bus_) return;
    dbus_connection_close(bus_);
    dbus_connection_unref(std::exchange(bus_, nullptr));
  }

  /// The answer, or null: a desktop without the service is no fault of the game's, so the error is dropped.
  DBusMessage* Call(DBusMessage* call) {
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* answer = dbus_connection_send_with_reply_and_block(bus_, call, kAnswerMilliseconds, &error);
    dbus_message_unref(call);
    dbus_error_free(&error);
    return answer;
  }

  void Notify(const Job& job) {
    DBusMessage* call = Connect() ? Calls::Notify(app_name_, job.title, job.text, icon_) : nullptr;
    DBusMessage* answer = call ? Call(call) : nullptr;
    if (!answer) return;
    dbus_uint32_t on_desktop = 0;
    if (dbus_message_get_args(answer, nullptr, DBUS_TYPE_UINT32, &on_desktop, DBUS_TYPE_INVALID)) {
      desktop_ids_[job.id] = on_desktop;
    }
    dbus_message_unref(answer);
  }

  void CloseOnDesktop(int id) {
    const auto found = desktop_ids_.find(id);
    if (found == desktop_ids_.end()) return;
    const dbus_uint32_t on_desktop = found->second;
    desktop_ids_.erase(found);
    DBusMessage* call = Connect() ? Calls::Close(on_desktop) : nullptr;
    if (DBusMessage* answer = call ? Call(call) : nullptr) dbus_message_unref(answer);
  }

  const std::string app_name_;
  const Textures::Bitmap icon_;
  const std::string address_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  /// The worker's own: the connection, and the service's ids of what it showed, by ours.
  DBusConnection* bus_ = nullptr;
  std::map<int, dbus_uint32_t> desktop_ids_;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<Backend> DesktopBackend(std::string app_name) {
  return std::make_unique<DbusBackend>(std::move(app_name), CutOutSprite("Title/icon"));
}

}  // namespace Notifications
