/*
 * Serves all listeners over a single stream from the backend. `Update` opens it once there is a
 * listener, a network and a good token, and replaces it when a listener is added or the user
 * changes. `Read` cuts the incoming data into lines, `Dispatch` finds the listeners that an event
 * is for, and `Tell` filters out what they have already heard.
 */
#include "platform/online/event_stream.h"

#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/log.h"

namespace Online {

ListenerId EventStream::Listen(std::string path, std::optional<int> limit, Callback callback) {
  listeners_[++last_id_] = {std::move(path), limit, std::move(callback)};
  return last_id_;
}

void EventStream::Update() {
  bool is_wanted = !listeners_.empty() && Device::IsReachable();
  if (stream_ && (!is_wanted || stream_last_id_ != last_id_ || stream_uid_ != session_.uid())) Close();
  if (!stream_ && is_wanted && backoff_.IsDue() && session_.HasGoodToken()) Open();
}

void EventStream::Open() {
  Json watches = Json::Array();
  for (const auto& [id, listener] : listeners_) {
    Json& watch = watches.Push(Json::Object({{"id", id}, {"path", listener.path}}));
    if (listener.limit) watch.Set("limit", *listener.limit);
    // Lets the backend resume behind the last key heard when a stream is replaced or lost.
    if (listener.limit && listener.heard) watch.Set("after", *listener.heard);
  }
  HttpRequest request = connection_.Post("listen", {{"watches", watches.Write()}});
  request.headers.emplace_back("Authorization", session_.token());
  stream_uid_ = session_.uid();
  stream_last_id_ = last_id_;
  unread_.clear();
  stream_ = connection_.backend().OpenStream(
      std::move(request), [this](std::string_view data) { Read(data); },
      [this](HttpResponse response) {
        stream_.reset();
        // Every end reported by the transport lengthens the pause, and any data received resets
        // it.
        backoff_.Fail();
        if (response.status == 401) session_.Expire();
      });
}

void EventStream::Close() { connection_.backend().CloseStream(*std::exchange(stream_, std::nullopt)); }

void EventStream::Read(std::string_view data) {
  constexpr std::string_view kData = "data: ";
  backoff_.Reset();
  unread_ += data;
  // Data may break off mid-line; the rest stays in `unread_` until its line end arrives.
  for (size_t end; (end = unread_.find('\n')) != std::string::npos;) {
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    if (!line.starts_with(kData)) continue;
    try {
      Dispatch(Json::Parse(std::string_view(line).substr(kData.size())));
    } catch (const JsonError& error) {
      Debug::LogError(std::string("An event from the backend cannot be read: ") + error.what());
    }
  }
}

void EventStream::Dispatch(const Json& event) {
  if (!event["id"].IsNull()) return Tell(event["id"].AsInt(), event);
  // The ids are collected first, since a callback may add or remove listeners. Those newer than
  // this stream are left out, as `Update` opens another that includes them.
  std::vector<ListenerId> ids;
  for (const auto& [id, listener] : listeners_) {
    if (id <= stream_last_id_ && event["path"] == listener.path) ids.push_back(id);
  }
  for (ListenerId id : ids) Tell(id, event);
}

void EventStream::Tell(ListenerId id, const Json& event) {
  auto entry = listeners_.find(id);
  if (entry == listeners_.end()) return;
  Listener& listener = entry->second;
  // A copy, since it may stop its own listener.
  Callback callback = listener.callback;
  Result result;
  if (!event["value"].IsNull()) result.value = event["value"].Write();

  if (!event["error"].IsNull()) {
    result.error = event["error"].AsString();
    listeners_.erase(entry);
  } else if (listener.limit) {
    const std::string& key = event["key"].AsString();
    // Keys are compared as text, and an empty `heard` sorts before every key, so the first child
    // passes. After "b", a repeated "a" or "b" is dropped.
    if (listener.heard >= key) return;
    listener.heard = key;
    // A child without a value still moves the mark forward, but is not told.
    if (!result.value) return;
  } else {
    std::string text = result.value.value_or("");
    // An absent value counts as empty text. The first event is told even then, because an unset
    // `heard` differs from empty text; a repeat after a reconnect is not.
    if (std::exchange(listener.heard, text) == text) return;
  }
  if (callback) callback(result);
}

}  // namespace Online
