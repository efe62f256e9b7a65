// The databases and the reports of `BackendMng`.

#include <memory>
#include <stdexcept>

#include "game/services/backend_mng.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/log.h"

namespace {

void LogFailure(const std::string& place, const Online::Result& result) {
  Debug::LogError(Format("<color=cyan>{0} {1}</color>", place, result.error));
}

// Splits an answer into its two outcomes. Everything is captured by copy, because the answer can
// come after the caller has returned. `on_failure` may be empty, and then a failure is only
// logged.
Online::Callback Deliver(std::string place, BackendMng::OnValue callback, Action on_failure) {
  return [=](const Online::Result& result) {
    if (result.ok()) return callback(result.value);
    LogFailure(place, result);
    if (on_failure) on_failure();
  };
}

// Turns a call that answers through a callback into one that can be awaited: `start` gets a
// callback that stores the answer, and the coroutine waits until it is there. Failures are logged
// here, so the callers need not do it.
Task<Online::Result> Await(std::string place, std::function<void(Online::Callback)> start) {
  // Shared with the callback, so that a late answer still has a place to go if the coroutine is
  // gone by then.
  const auto answer = std::make_shared<std::optional<Online::Result>>();
  start([answer](const Online::Result& result) { *answer = result; });
  co_await WaitUntil([&] { return answer->has_value(); });
  if (!(*answer)->ok()) LogFailure(place, **answer);
  co_return **answer;
}

// A failure throws instead of returning an absent value, so a caller cannot mistake a failed read
// for one that found nothing.
std::optional<std::string> ValueOf(const Online::Result& result) {
  if (!result.ok()) throw std::runtime_error(result.error);
  return result.value;
}

// Events from the editor are dropped, which keeps them out of the statistics.
void Send(const std::string& event_name, const Fields& parameters) {
  if (!Device::IsEditor()) Online::LogEvent(event_name, parameters);
}

}  // namespace

void BackendMng::GetRTDB(const std::string& path, OnValue callback, Action on_failure) {
  Online::GetValue(path, Guard(Deliver(path, std::move(callback), std::move(on_failure))));
}

// `path` is taken by value because the coroutine's frame must own it across the wait; the lambda
// only refers to it.
Task<std::optional<std::string>> BackendMng::GetRTDB(std::string path) {
  co_return ValueOf(co_await Await(path, [&](auto done) { Online::GetValue(path, done); }));
}

// Unlike the reads, a failed write does not throw: it is logged and comes back as false.
Task<bool> BackendMng::SetRTDB(std::string path, std::string json) {
  co_return (co_await Await(path, [&](auto done) { Online::SetValue(path, json, done); })).ok();
}

void BackendMng::GetDB(const std::string& collection, const std::string& document, OnValue callback,
                       Action on_failure) {
  Online::GetDocument(collection, document,
                      Guard(Deliver(collection + '/' + document, std::move(callback), std::move(on_failure))));
}

Task<std::optional<std::string>> BackendMng::GetDB(std::string collection, std::string document) {
  const auto read = [&](auto done) { Online::GetDocument(collection, document, done); };
  co_return ValueOf(co_await Await(collection + '/' + document, read));
}

Task<bool> BackendMng::SetDB(std::string collection, std::string document, std::string json) {
  const auto write = [&](auto done) { Online::SetDocument(collection, document, json, done); };
  co_return (co_await Await(collection + '/' + document, write)).ok();
}

// The listener's id is kept so that OnApplicationQuit can stop it. With no failure action, an
// error is logged and `callback` is not run.
void BackendMng::ListenDB(const std::string& collection, const std::string& document, OnValue callback) {
  listenersDB.push_back(Online::ListenDocument(collection, document,
                                               Guard(Deliver(collection + '/' + document, std::move(callback), {}))));
}

void BackendMng::Log(const std::string& eventName) { Send(eventName, {}); }

// Goes through the overload for Fields and so carries a "time" as well; the overloads for int and
// float call Send directly and add none.
void BackendMng::Log(const std::string& eventName, const std::string& key, const std::string& value) {
  Log(eventName, Fields{{key, value}});
}

void BackendMng::Log(const std::string& eventName, const std::string& key, int value) {
  Send(eventName, {{key, std::to_string(value)}});
}

void BackendMng::Log(const std::string& eventName, const std::string& key, float value) {
  Send(eventName, {{key, Format("{0}", value)}});
}

// `parameters` is a copy, so the added "time" does not reach the caller's list.
void BackendMng::Log(const std::string& eventName, Fields parameters) {
  parameters.emplace_back("time", DateTime::Now().ToString());
  Send(eventName, parameters);
}

// Neither overload goes through Send, so these reports are also made from the editor.
void BackendMng::LogE(const std::string& e) { Online::LogCrashLine(e); }
void BackendMng::LogE(const std::exception& e) { Online::RecordException(e.what()); }
