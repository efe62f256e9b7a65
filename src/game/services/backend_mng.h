#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/online.h"

/// The game's side of the backend: sign-in, remote configuration, databases and reports. A step of the start that fails
/// says so and offers to try again.
class BackendMng : public PersistentSingleton<BackendMng> {
 public:
  /// Gets JSON text, or none where nothing is stored.
  using OnValue = std::function<void(const std::optional<std::string>&)>;

  /// The account of the development mode.
  static inline std::string editorID, editorPW;

  /// The signed-in user's id; none until a sign-in succeeds.
  std::optional<std::string> user;
  bool didCheckDependencies = false, didFetchConfig = false;
  /// Says to the cloud functions who calls.
  std::string token;
  float min_ver = 0;
  std::string notice;

  /// There is a user, and a token that the cloud functions accept.
  bool IsSignedIn() const { return user && !token.empty(); }

  void SignIDnPW();
  void SignAnonymouse();
  void SingCustomToken();
  void NewIDnPassword(const std::string& id, const std::string& pw);
  void TokenAsync();
  void FetchConfig();

  // The databases. A failure is logged; then `on_failure` runs in place of `callback`, an awaited read throws
  // `std::runtime_error`, and an awaited write gives false.

  void GetRTDB(const std::string& path, OnValue callback, Action on_failure = {});
  Task<std::optional<std::string>> GetRTDB(std::string path);
  Task<bool> SetRTDB(std::string path, std::string json);
  void GetDB(const std::string& collection, const std::string& document, OnValue callback, Action on_failure = {});
  Task<std::optional<std::string>> GetDB(std::string collection, std::string document);
  Task<bool> SetDB(std::string collection, std::string document, std::string json);
  /// Hears every snapshot until the game quits.
  void ListenDB(const std::string& collection, const std::string& document, OnValue callback);

  /// Analytics events. The development mode sends none. Text parameters are followed by the local time.
  static void Log(const std::string& eventName);
  static void Log(const std::string& eventName, const std::string& key, const std::string& value);
  static void Log(const std::string& eventName, const std::string& key, int value);
  static void Log(const std::string& eventName, const std::string& key, float value);
  static void Log(const std::string& eventName, Fields parameters);
  /// A line for the crash reports.
  static void LogE(const std::string& e);
  static void LogE(const std::exception& e);

  void Init() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void CheckDependencies();
  void OnCheckDependencies(const Online::Result& result);
  void SignIn();
  /// The device's secret is its account.
  void OnSignInServicesResult(const Online::SecretResult& secret);
  void SignWithCredential(const std::string& credential);
  /// What ends every sign-in. A failure is offered for `retry`, if there is one.
  Online::Callback OnSignedIn(Action retry = {});
  void OnConfigFetched(const Online::Result& result);
  void GetNotice();
  void OnTokenChanged();
  static void OnTokenReceived();
  static void OnMessageReceived(const Online::PushMessage& message);

  std::vector<Online::ListenerId> listenersDB;
};
