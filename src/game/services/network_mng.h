#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "platform/http.h"

/// Calls the backend's cloud functions, and covers the screen while the player waits or the network is gone.
class NetworkMng : public SceneSingleton<NetworkMng> {
 public:
  /// Await it for the finished request. With `isCount` the busy overlay shows meanwhile, and a failure is alerted.
  /// Without `fields` it is a GET. The awaiting routine may be stopped at any time.
  static Task<WebRequest> FuncAsync(std::string uri, bool isCount, std::optional<Fields> fields);
  /// `cb` gets the body of a successful answer.
  static void Func(std::string uri, std::function<void(const std::string&)> cb, bool isCount,
                   std::optional<Fields> fields);
};
