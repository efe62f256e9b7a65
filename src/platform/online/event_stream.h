#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/json.h"
#include "platform/online/session.h"

namespace Online {

/// All the player's listeners, over one stream from the backend. The stream is opened again whenever it breaks or a
/// listener is added; each listener remembers what it heard last, so that nothing is lost or doubled.
class EventStream {
 public:
  EventStream(Connection& connection, Session& session) : connection_(connection), session_(session) {}

  /// With a limit it listens for children, else for the value.
  ListenerId Listen(std::string path, std::optional<int> limit, Callback callback);
  void Stop(ListenerId id) { listeners_.erase(id); }
  void Update();

 private:
  struct Listener {
    std::string path;
    std::optional<int> limit;
    Callback callback;
    /// The last value's text, or the last child's key.
    std::optional<std::string> heard;
  };

  void Open();
  void Close();
  void Read(std::string_view data);
  void Dispatch(const Json& event);
  void Tell(ListenerId id, const Json& event);

  Connection& connection_;
  Session& session_;
  std::map<ListenerId, Listener> listeners_;
  ListenerId last_id_ = 0;

  std::optional<Transport::Id> stream_;
  /// Whose stream it is, and the newest listener that it serves.
  std::string stream_uid_;
  ListenerId stream_last_id_ = 0;
  std::string unread_;
  Backoff backoff_;
};

}  // namespace Online
