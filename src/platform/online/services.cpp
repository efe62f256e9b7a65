/*
 * Hands the online calls of the game on to what `client()` returns. Reads and writes of values go
 * through `Call` with the caller's callback, while reports and topic changes go through `Tell`,
 * which is given none. Listeners go to the event stream, and the id that comes back is what
 * `StopListening` needs. Documents are values at a joined path, so the rules for values hold for
 * them too.
 */
#include "platform/online/client.h"

namespace Online {
namespace {

void Report(const std::string& kind, const std::string& name, Fields fields) {
  // `fields` is a copy, so the caller's own list stays as it was. `LogCrashLine("x")` thus sends
  // kind=crash, name=line, text=x.
  fields.insert(fields.begin(), {{"kind", kind}, {"name", name}});
  client().Tell("etc-report", fields);
}

/// A call that needs no sign-in.
void Ask(const std::string& function, Callback done) {
  client().connection.Send(client().connection.Post(function, {}), AsResult(std::move(done)));
}

std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : ""; }

}  // namespace

std::string FunctionsRoot() { return client().connection.root(); }

void CheckDependencies(Callback done) { Ask("ping", std::move(done)); }

void GetValue(const std::string& path, Callback done) {
  // The text `null` becomes an empty `Result`, so callers test for a value and need not know the
  // JSON word. A failure passes through as it is.
  client().Call("db-get", {{"path", path}}, [done](const Result& result) {
    if (done) done(result.value == "null" ? Result() : result);
  });
}

void SetValue(const std::string& path, const std::string& json, Callback done) {
  client().Call("db-set", {{"path", path}, {"value", json}}, std::move(done));
}

void PushValue(const std::string& path, const std::string& json, Callback done) {
  client().Call("db-push", {{"path", path}, {"value", json}}, std::move(done));
}

void RemoveValue(const std::string& path, Callback done) {
  client().Call("db-remove", {{"path", path}}, std::move(done));
}

ListenerId ListenValue(const std::string& path, Callback on_value) {
  return client().events.Listen(path, std::nullopt, std::move(on_value));
}

ListenerId ListenChildAdded(const std::string& path, int limit, Callback on_child) {
  return client().events.Listen(path, limit, std::move(on_child));
}

// "users" and "42" give the path "users/42".
void GetDocument(const std::string& collection, const std::string& document, Callback done) {
  GetValue(collection + '/' + document, std::move(done));
}

void SetDocument(const std::string& collection, const std::string& document, const std::string& json, Callback done) {
  SetValue(collection + '/' + document, json, std::move(done));
}

ListenerId ListenDocument(const std::string& collection, const std::string& document, Callback on_snapshot) {
  return ListenValue(collection + '/' + document, std::move(on_snapshot));
}

void StopListening(ListenerId listener) { client().events.Stop(listener); }

void FetchConfig(Callback done) {
  Ask("config", [done](const Result& answer) {
    Result result{answer.error};
    try {
      // `Parse` throws before the assignment, so an unreadable answer leaves the earlier
      // configuration in place, as a failed call does.
      if (answer.ok()) client().config = Json::Parse(*answer.value);
    } catch (const JsonError&) {
      result.error = "The server's configuration cannot be read.";
    }
    if (done) done(result);
  });
}

std::string ConfigValue(const std::string& key) { return TextOf(client().config[key]); }

void Subscribe(const std::string& topic) { client().Tell("push-topic", {{"topic", topic}, {"follow", "1"}}); }

void Unsubscribe(const std::string& topic) { client().Tell("push-topic", {{"topic", topic}, {"follow", "0"}}); }

void OnPush(std::function<void()> on_registered, std::function<void(const PushMessage&)> on_message) {
  client().on_push_registered = std::move(on_registered);
  // The old listener ends before a new one starts, or both would hear each message. Without
  // `on_message` this is all that happens, so an empty handler turns messages off.
  StopListening(client().push_listener);
  if (!on_message) return;
  // A limit of 0 is still a limit, so this listens for children and not for the value.
  client().push_listener = ListenChildAdded("push", 0, [on_message](const Result& result) {
    if (!result.value) return;
    Json message = Json::Parse(*result.value);
    on_message({TextOf(message["from"]), TextOf(message["text"])});
  });
}

void LogEvent(const std::string& name, const Fields& parameters) { Report("event", name, parameters); }

void LogAttribution(const std::string& name, const Fields& parameters) { Report("attribution", name, parameters); }

void LogCrashLine(const std::string& line) { Report("crash", "line", {{"text", line}}); }

void RecordException(const std::string& what) { Report("crash", "exception", {{"text", what}}); }

void Translate(const std::string& text, const std::string& language, Callback done) {
  // Wrapped before the URL is looked at, since `done` is moved away here and both outcomes answer
  // through `on_done`.
  Transport::OnDone on_done = AsResult(std::move(done));
  const std::string& url = client().options.translate_url;
  if (url.empty())
    return client().connection.Later([on_done] { on_done({.error = "No translation service is set up."}); });
  client().connection.Send({.url = url, .is_post = true, .body = EncodeForm({{"q", text}, {"to", language}})}, on_done);
}

}  // namespace Online
