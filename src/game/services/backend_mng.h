#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"

/// The game's side of the backend: sign-in, remote configuration, databases and reports.
class BackendMng : public PersistentSingleton<BackendMng> {
 public:
  /// The signed-in user's id; none until a sign-in succeeds.
  std::optional<std::string> user;
  bool didFetchConfig = false;
  std::string token;
  std::string notice;

  /// After a successful read, `callback` gets the value as JSON text, or none where nothing is stored.
  void GetRTDB(const std::string& path, std::function<void(const std::optional<std::string>&)> callback);

  /// Analytics events. The development mode sends none.
  static void Log(const std::string& eventName);
  static void Log(const std::string& eventName, const std::string& key, const std::string& value);
  static void Log(const std::string& eventName, const std::string& key, int value);
  /// A line for the crash reports.
  static void LogE(const std::string& e);
};
