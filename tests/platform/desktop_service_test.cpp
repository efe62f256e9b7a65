/*
 * Runs the desktop notification backend against a fake D-Bus service inside the test process and
 * checks the calls that arrive. The test thread drives the backend, while the service's worker
 * thread accepts the connection, answers calls and turns those about notifications into lines of
 * text. The lines pass between the threads under a mutex, and the test waits for as many as it
 * expects. The service must be listening, and the session address in the environment must point to
 * it, before the backend is made.
 */
#include <dbus/dbus.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/format.h"
#include "platform/notifications.h"

namespace {

using testing::ElementsAre;

/// A notification service of our own, on an address of its own, that writes down every call it hears. It answers the
/// bus's greeting itself, so no bus needs to run.
class FakeService {
 public:
  // The process id in the folder's name keeps test processes that run at once apart. The folder
  // must exist before the server can bind its socket in it.
  FakeService() : folder_(std::filesystem::temp_directory_path() / Format("notify-{0}", getpid())) {
    std::filesystem::create_directories(folder_);
    server_ = dbus_server_listen(("unix:path=" + (folder_ / "bus").string()).c_str(), nullptr);
    // libdbus hands over the watches it already has during this call, so `watches_` is filled
    // before the worker reads it.
    dbus_server_set_watch_functions(server_, AddWatch, nullptr, nullptr, this, nullptr);
    dbus_server_set_new_connection_function(server_, Accept, this, nullptr);
    // Started last, in the body, when the members declared after `worker_` are constructed too and
    // the server is set up.
    worker_ = std::thread([this] { Serve(); });
  }
  ~FakeService() {
    stopping_ = true;
    // The worker uses the client, the server and the watches without a lock, so it has to end
    // before they are released.
    worker_.join();
    if (client_) dbus_connection_close(client_), dbus_connection_unref(client_);
    dbus_server_disconnect(server_);
    dbus_server_unref(server_);
    std::filesystem::remove_all(folder_);
  }

  std::string address() const { return "unix:path=" + (folder_ / "bus").string(); }

  /// What was heard once `count` calls came, or after a generous while.
  std::vector<std::string> Heard(size_t count) {
    std::unique_lock lock(mutex_);
    heard_changed_.wait_for(lock, std::chrono::seconds(20), [&] { return heard_.size() >= count; });
    // Copied under the lock. After a timeout the copy is shorter than `count`, and the caller's
    // comparison shows what did arrive.
    return heard_;
  }

 private:
  static dbus_bool_t AddWatch(DBusWatch* watch, void* self) {
    static_cast<FakeService*>(self)->watches_.push_back(watch);
    return true;
  }
  // Runs on the worker, from within `dbus_watch_handle`. libdbus closes a new connection that
  // nobody has referenced when this returns, hence the reference, which the destructor gives back.
  static void Accept(DBusServer*, DBusConnection* client, void* self) {
    static_cast<FakeService*>(self)->client_ = dbus_connection_ref(client);
  }

  void Serve() {
    // The waits in here last at most 10 ms each, so the loop soon notices `stopping_`, and a
    // silent client does not hold up the listening socket.
    while (!stopping_) {
      for (DBusWatch* watch : watches_) {
        pollfd listening{dbus_watch_get_unix_fd(watch), POLLIN, 0};
        if (dbus_watch_get_enabled(watch) && poll(&listening, 1, 10) > 0) dbus_watch_handle(watch, DBUS_WATCH_READABLE);
      }
      if (!client_ || !dbus_connection_read_write(client_, 10)) continue;
      while (DBusMessage* call = dbus_connection_pop_message(client_)) {
        Answer(call);
        dbus_message_unref(call);
      }
    }
  }

  void Answer(DBusMessage* call) {
    DBusMessage* answer = dbus_message_new_method_return(call);
    // A libdbus client has to be given a unique name by the bus before it can go on to make its
    // calls.
    if (dbus_message_is_method_call(call, DBUS_INTERFACE_DBUS, "Hello")) {
      const char* name = ":1.1";
      dbus_message_append_args(answer, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    } else if (dbus_message_is_method_call(call, "org.freedesktop.Notifications", "Notify")) {
      Write(Describe(call));
      // The service numbers them its own way.
      const dbus_uint32_t id = 500 + next_id_++;
      dbus_message_append_args(answer, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    } else if (dbus_uint32_t id = 0;
               dbus_message_is_method_call(call, "org.freedesktop.Notifications", "CloseNotification") &&
               dbus_message_get_args(call, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
      Write(Format("close {0}", id));
    }
    dbus_connection_send(client_, answer, nullptr);
    dbus_message_unref(answer);
  }

  static std::string Signature(DBusMessageIter& value) {
    char* signature = dbus_message_iter_get_signature(&value);
    std::string copy = signature ? signature : "";
    dbus_free(signature);
    return copy;
  }

  /// The name, the title, the text and the picture's size, in the service's published form of the call.
  static std::string Describe(DBusMessage* call) {
    // The steps below read by position and check no types on the way, so a call of another form
    // must not reach them.
    if (!dbus_message_has_signature(call, "susssasa{sv}i"))
      return Format("notify of the wrong form {0}", dbus_message_get_signature(call));
    const char *app = nullptr, *icon = nullptr, *title = nullptr, *text = nullptr;
    dbus_uint32_t replaces = 0;
    DBusMessageIter arguments, hints, hint, value, picture;
    dbus_message_iter_init(call, &arguments);
    // Follows the order of the signature `susss`. The strings stay in the message's own memory, so
    // they are good until `Serve` releases the call.
    for (void* field : std::initializer_list<void*>{&app, &replaces, &icon, &title, &text}) {
      dbus_message_iter_get_basic(&arguments, field);
      dbus_message_iter_next(&arguments);
    }
    // Passes over the actions, the `as` of the signature, to reach the hints.
    dbus_message_iter_next(&arguments);
    dbus_message_iter_recurse(&arguments, &hints);
    std::string picture_size = "no picture";
    for (; dbus_message_iter_get_arg_type(&hints) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&hints)) {
      const char* key = nullptr;
      dbus_message_iter_recurse(&hints, &hint);
      dbus_message_iter_get_basic(&hint, &key);
      dbus_message_iter_next(&hint);
      dbus_message_iter_recurse(&hint, &value);
      if (std::string(key) != "image-data" || Signature(value) != "(iiibiiay)") continue;
      dbus_message_iter_recurse(&value, &picture);
      dbus_int32_t numbers[3] = {};
      for (dbus_int32_t& number : numbers) {
        dbus_message_iter_get_basic(&picture, &number);
        dbus_message_iter_next(&picture);
      }
      // Skips the `b` and two `i` between the three numbers and the bytes.
      for (int skip = 0; skip < 3; ++skip) dbus_message_iter_next(&picture);
      DBusMessageIter bytes;
      const uint8_t* data = nullptr;
      int size = 0;
      dbus_message_iter_recurse(&picture, &bytes);
      dbus_message_iter_get_fixed_array(&bytes, &data, &size);
      // Four bytes to a pixel and no padding: a picture of 32 by 16 needs a row length of 128 and
      // 2048 bytes.
      const bool whole = numbers[0] > 0 && numbers[2] == numbers[0] * 4 && size == numbers[2] * numbers[1];
      picture_size = whole ? "a picture" : Format("a broken picture {0}x{1}", numbers[0], numbers[1]);
    }
    return Format("notify {0}: {1} / {2}, {3}, replacing {4}", app, title, text, picture_size, replaces);
  }

  void Write(std::string line) {
    std::lock_guard lock(mutex_);
    heard_.push_back(std::move(line));
    heard_changed_.notify_all();
  }

  const std::filesystem::path folder_;
  DBusServer* server_ = nullptr;
  std::vector<DBusWatch*> watches_;
  DBusConnection* client_ = nullptr;
  dbus_uint32_t next_id_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread worker_;
  // Guards `heard_`. The client and the counter need no lock, as the worker alone uses them until
  // it is joined.
  std::mutex mutex_;
  std::condition_variable heard_changed_;
  std::vector<std::string> heard_;
};

TEST(DesktopService, ShowsWithTheGamesNameAndIconAndTakesOffByTheServicesOwnNumber) {
  FakeService service;
  setenv("DBUS_SESSION_BUS_ADDRESS", service.address().c_str(), 1);
  auto desktop = Notifications::DesktopBackend("Farstride");
  // The bus would refuse a text that is not UTF-8, and a nickname may hold anything.
  desktop->Show({.id = 7, .channel = "full", .title = "Hero Kim\xff", .text = "Your bags are full."});
  desktop->Show({.id = 8, .channel = "missing", .title = "용사 님", .text = "The road is lonely."});
  ASSERT_EQ(service.Heard(2).size(), 2u);
  desktop->Close(8);
  // Nothing was shown under 9, so no call for it may reach the service.
  desktop->Close(9);
  desktop->Close(7);
  desktop.reset();
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // The service gave 500 to the first notification and 501 to the second, so closing 8 and then 7
  // is heard as 501 and then 500.
  EXPECT_THAT(
      service.Heard(4),
      ElementsAre("notify Farstride: Hero Kim\uFFFD / Your bags are full., a picture, replacing 0",
                  "notify Farstride: 용사 님 / The road is lonely., a picture, replacing 0", "close 501", "close 500"));
}

}  // namespace
