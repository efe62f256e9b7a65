/*
 * Brings the online services up at startup. Init registers the handlers and checks the
 * dependencies; once that succeeds, sign-in and the fetch of the remote config start side by side,
 * neither waiting for the other. A failed step goes to StartupFailure with an action that repeats
 * that step alone. The outcome is left in members: `user` after sign-in, and `didFetchConfig` once
 * the config has been accepted.
 */
#include "game/services/backend_mng.h"

#include <charconv>

#include "foundation/string_ex.h"
#include "game/gm.h"
#include "game/startup/startup_failure.h"
#include "game/tables/def.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "ui/toasts/toast_group.h"

namespace {

/// 0 for a text that is no number, so that a broken "min_ver" locks nobody out.
float ToVersion(std::string_view text) {
  // from_chars leaves the 0 in place when it finds no number, and otherwise reads the leading one:
  // "1.2.3" counts as 1.2.
  float version = 0;
  std::from_chars(text.data(), text.data() + text.size(), version);
  return version;
}

}  // namespace

void BackendMng::Init() {
  PersistentSingleton::Init();
  Online::OnPush(OnTokenReceived, OnMessageReceived);
  // This handler holds a plain `this`, which is why OnDestroy has to take it away again.
  Online::OnIdTokenChanged([this] { OnTokenChanged(); });
  CheckDependencies();
}

void BackendMng::OnTokenChanged() { token = Online::IdToken(); }

void BackendMng::OnTokenReceived() { Debug::Log("Received Registration Token: "); }

void BackendMng::OnMessageReceived(const Online::PushMessage& message) {
  Debug::Log("Received a new message from: " + message.from);
  ToastGroup::Show(message.from);
}

void BackendMng::OnApplicationQuit() {
  // The list is emptied before the loop, so a second call finds nothing left to stop.
  for (const Online::ListenerId listener : std::exchange(listenersDB, {})) Online::StopListening(listener);
}

void BackendMng::OnDestroy() {
  // An instance that is not the registered one leaves the handler alone, since it may belong to
  // the one that is.
  if (IsRegistered()) Online::OnIdTokenChanged({});
}

void BackendMng::CheckDependencies() {
  Online::CheckDependencies(Guard([this](const Online::Result& result) { OnCheckDependencies(result); }));
}

void BackendMng::OnCheckDependencies(const Online::Result& result) {
  // Retries can bring more than one answer; after the first success the others are ignored, so
  // sign-in and the config fetch are not started twice.
  if (didCheckDependencies) return;
  if (!result.ok()) return StartupFailure::Report("failed_connect", result.error, [this] { CheckDependencies(); });
  didCheckDependencies = true;
  SignIn();
  FetchConfig();
}

void BackendMng::SignIn() {
  // The editor signs in with the account from the settings, a device with its own secret.
  if (Device::IsEditor()) return SignIDnPW();
  OnSignInServicesResult(Online::DeviceSecret());
}

void BackendMng::OnSignInServicesResult(const Online::SecretResult& secret) {
  if (!secret.ok()) return StartupFailure::Report("failed_sign_in", secret.error, [this] { SignIn(); });
  // A notice can accompany a successful result, so it is shown and sign-in goes on.
  if (!secret.notice.empty()) ToastGroup::Notice(StringEx::TryL(secret.notice));
  SignWithCredential(*secret.value);
}

void BackendMng::SignWithCredential(const std::string& credential) {
  // A retry goes back to SignIn and reads the device's secret again instead of reusing this one.
  Online::SignInWithDevice(credential, OnSignedIn([this] { SignIn(); }));
}

void BackendMng::SignIDnPW() {
  const Action retry = [this] { SignIDnPW(); };
  // Missing settings are reported like a failed sign-in, with the same retry.
  if (editorID.empty() || editorPW.empty()) {
    return StartupFailure::Report("failed_sign_in", "Set editor_id and editor_password in settings.ini.", retry);
  }
  Online::SignInWithEmail(editorID, editorPW, OnSignedIn(retry));
}

void BackendMng::SignAnonymouse() { Online::SignInAnonymously(OnSignedIn()); }
void BackendMng::SingCustomToken() { Online::SignInWithCustomToken("", OnSignedIn()); }
void BackendMng::NewIDnPassword(const std::string& id, const std::string& pw) {
  Online::CreateEmailAccount(id, pw, OnSignedIn());
}
void BackendMng::TokenAsync() { Online::RequestIdToken(true, {}); }

// Makes the common ending of every kind of sign-in. With a `retry` a failure is reported as a
// startup failure; without one, as for the anonymous sign-in, it is only logged.
Online::Callback BackendMng::OnSignedIn(Action retry) {
  return Guard([this, retry = std::move(retry)](const Online::Result& result) {
    if (!result.ok()) {
      return retry ? StartupFailure::Report("failed_sign_in", result.error, retry) : Debug::LogError(result.error);
    }
    user = result.value;
    Debug::Log("<color=blue>signed " + *user + "</color>");
  });
}

void BackendMng::FetchConfig() {
  didFetchConfig = false;
  Online::FetchConfig(Guard([this](const Online::Result& result) { OnConfigFetched(result); }));
}

void BackendMng::OnConfigFetched(const Online::Result& result) {
  if (!result.ok()) {
    return StartupFailure::Report("failed_config", Format("RemoteConfig {0}:{1}", "Failure", result.error),
                                  [this] { FetchConfig(); });
  }
  // Comes before the version check, so that players who must update still see the notice.
  GetNotice();
  min_ver = ToVersion(Online::ConfigValue("min_ver"));
  // Leaves before `didFetchConfig` is set, so an outdated app never counts as configured. An equal
  // version passes.
  if (min_ver > ToVersion(Device::kAppVersion)) {
    Device::OpenUrl(Def::URL_Market());
    return QuitWithAlert(StringEx::L("NEED_UPDATE"));
  }
  // The key holds the app's version, so each version has its own comma-separated list; version 1.2
  // would read "ban1.2". An empty value leaves `banObjects` as it was.
  const std::string banned = Online::ConfigValue(Format("ban{0}", Device::kAppVersion));
  if (!banned.empty()) GM::inst()->banObjects = Utf8::Split(banned, ',');
  didFetchConfig = true;
}

void BackendMng::GetNotice() {
  const std::string& language = Device::SystemLanguage();
  // Korean and Japanese have their own keys, such as "notice_Korean"; every other language reads
  // "notice_English".
  notice = Online::ConfigValue("notice_" + (language == "Korean" || language == "Japanese" ? language : "English"));
  if (!notice.empty()) ToastGroup::Show(notice);
}
