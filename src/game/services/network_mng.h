#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "platform/http.h"

/// Calls the backend's cloud functions, and covers the screen while the player waits or the network is gone.
class NetworkMng : public SceneSingleton<NetworkMng> {
 public:
  /// The address of the cloud functions, ending in "/".
  static std::string Root();

  /// Await it for the finished request. With `isCount` the busy overlay shows meanwhile, and a failure is alerted.
  /// Without `fields` it is a GET. The awaiting routine may be stopped at any time.
  static Task<WebRequest> FuncAsync(std::string uri, bool isCount, std::optional<Fields> fields);
  /// `cb` gets the body of a successful answer.
  static void Func(std::string uri, std::function<void(const std::string&)> cb, bool isCount,
                   std::optional<Fields> fields);
  /// As `FuncAsync`, but `done` hears the answer also when no frame runs any more.
  static void Call(const std::string& uri, bool isCount, const std::optional<Fields>& fields,
                   std::function<void(const WebRequest&)> done);
  /// As `FuncAsync`, without saying who calls.
  static Task<WebRequest> ReqAsync(std::string uri, bool isCount, std::optional<Fields> fields);
  static void Log(const std::string& key, const std::string& value);

  /// The requests that the player waits on, and one more while offline.
  int cnt_loading() const { return cnt_loading_; }
  void AddLoading(int change);

  void Update() override;

 private:
  int cnt_loading_ = 0;
  /// Starts true, so that a start without a network counts as losing it.
  bool is_reachable_ = true;
};
