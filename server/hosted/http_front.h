#pragma once

#include <string>

#include "server/service/service.h"

namespace server {

struct FrontOptions {
  std::string host;
  std::string port;  ///< "0" takes any that is free.
  /// PEM files. Without them the front speaks plain HTTP.
  std::string cert_file;
  std::string key_file;
};

/// Serves form posts and event streams until SIGINT or SIGTERM. Prints its address once it listens, and throws if it
/// cannot.
void ServeHttp(const FrontOptions& front, ServiceOptions service);

}  // namespace server
