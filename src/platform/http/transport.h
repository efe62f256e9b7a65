#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http.h"

/// Carries requests to a service and brings back the answers. Main thread only; handlers run from `Poll`.
class Transport {
 public:
  using Id = int;
  using OnDone = std::function<void(HttpResponse)>;
  using OnData = std::function<void(std::string_view)>;

  virtual ~Transport() = default;

  /// Requests to one address arrive in the order of sending.
  virtual void Send(HttpRequest request, OnDone on_done) = 0;
  /// Opens an endless answer, which has no time-out. `on_end` runs when it is refused or breaks off.
  virtual Id OpenStream(HttpRequest request, OnData on_data, OnDone on_end) = 0;
  /// None of the stream's handlers runs after this.
  virtual void CloseStream(Id stream) = 0;
  virtual void Poll() = 0;
};

/// False while the machine is on no network and `url` names another machine.
bool HasNetworkFor(const std::string& url);

/// The real network. It verifies certificates, against `ca_file` if that is not empty, and refuses plain HTTP to any
/// machine but this one.
std::unique_ptr<Transport> MakeNetworkTransport(std::string ca_file);
