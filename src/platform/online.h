#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"

class Transport;

/// The game's online services. Main thread only. Every callback runs from `Update` or `Drain`, never from the call that
/// takes it, and may be empty; whoever passes one makes sure that what it touches is still alive. A request is answered
/// exactly once, within its 30 s time-out, and fails at once while the device has no network.
namespace Online {

struct Result {
  /// Empty after a success, else a sentence that a player can read.
  std::string error;
  /// What was asked for. Database values and documents are JSON text, and absent where nothing is stored.
  std::optional<std::string> value;

  bool ok() const { return error.empty(); }
};
using Callback = std::function<void(const Result&)>;

// Running: for the application's main loop.

struct Options {
  std::string data_dir;       ///< Where the device secret is kept.
  std::string server_url;     ///< The hosted backend. Not used with a built-in one.
  std::string ca_file;        ///< Certificates to trust in place of the system's.
  std::string translate_url;  ///< Takes a form post of "q" and "to" and answers with the translated text.
};

/// Starts afresh, on `built_in` (see "server/built_in.h") or else on the hosted backend.
void Start(const Options& options, std::unique_ptr<Transport> built_in);
void Start(const Options& options);
/// Delivers answers and events and renews the ID token. Once a frame, also while the game is paused.
void Update();
/// Blocks until every request is answered, also those that the callbacks send; false if `seconds` of real time ran out
/// first. For quitting, and for keeping a virtual clock in step with a hosted backend.
bool Drain(double seconds);
/// Drops all callbacks uncalled, and closes the backend. Like `Start`, not from within a callback.
void Stop();

/// The address of the cloud functions, ending in "/". Call them with `WebRequest`.
std::string FunctionsRoot();
/// Succeeds when the backend can be reached and works.
void CheckDependencies(Callback done);

// Signing in. The value of each result is the user id.

/// The device secret, and what was mended on the way to it.
struct SecretResult : Result {
  /// A sentence for the player when the file was damaged and its copy took its place; else empty.
  std::string notice;
};
/// Stands for the player's account on this device. Made at the first call, in a file that only its owner can read, with
/// a copy beside it. A damaged file is set aside and the copy takes its place; with no good copy either, the damaged
/// file stays and this fails, since a new secret would be a new player.
SecretResult DeviceSecret();
void SignInWithDevice(const std::string& secret, Callback done);
void SignInWithEmail(const std::string& email, const std::string& password, Callback done);
void CreateEmailAccount(const std::string& email, const std::string& password, Callback done);
void SignInAnonymously(Callback done);
void SignInWithCustomToken(const std::string& token, Callback done);

/// Both are empty until a sign-in has succeeded, and set by the time that its callback runs.
const std::string& UserId();
const std::string& IdToken();
/// The value is an ID token that is still good. Tokens are renewed by themselves, so `force_refresh` is rarely needed.
void RequestIdToken(bool force_refresh, Callback done);
/// Hears of each new ID token, the first one just before the sign-in's callback. Replaces the handler before it.
void OnIdTokenChanged(std::function<void()> handler);

// The databases. Paths look like "mails/<user id>/<key>". Listeners outlive lost connections and miss nothing.

using ListenerId = int;

void GetValue(const std::string& path, Callback done);
void SetValue(const std::string& path, const std::string& json, Callback done);
/// Adds a child whose key sorts after all before it. The value of the result is that key.
void PushValue(const std::string& path, const std::string& json, Callback done);
void RemoveValue(const std::string& path, Callback done);
/// Hears the present value and then each change. A result with an error is the last.
ListenerId ListenValue(const std::string& path, Callback on_value);
/// Hears the latest `limit` children in key order and then each new one. A result with an error is the last.
ListenerId ListenChildAdded(const std::string& path, int limit, Callback on_child);

void GetDocument(const std::string& collection, const std::string& document, Callback done);
void SetDocument(const std::string& collection, const std::string& document, const std::string& json, Callback done);
ListenerId ListenDocument(const std::string& collection, const std::string& document, Callback on_snapshot);

void StopListening(ListenerId listener);

// Remote configuration. It needs no sign-in.

/// Fetches all values and makes them the ones that `ConfigValue` gives.
void FetchConfig(Callback done);
/// Empty for a key that has no value.
std::string ConfigValue(const std::string& key);

// Push messages. A new player is subscribed to the topic "game".

struct PushMessage {
  std::string from;
  std::string text;
};

void Subscribe(const std::string& topic);
void Unsubscribe(const std::string& topic);
/// `on_registered` runs once, when messages can first arrive. Replaces the handlers before them.
void OnPush(std::function<void()> on_registered, std::function<void(const PushMessage&)> on_message);

// Reports. They are filed under the signed-in user, wait for the sign-in if need be, and fail silently.

void LogEvent(const std::string& name, const Fields& parameters = {});
void LogAttribution(const std::string& name, const Fields& parameters = {});
void LogCrashLine(const std::string& line);
void RecordException(const std::string& what);

/// Machine translation into `language` ("ko"). Fails when the settings name no service.
void Translate(const std::string& text, const std::string& language, Callback done);

}  // namespace Online
