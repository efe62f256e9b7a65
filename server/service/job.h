#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"
#include "server/service/request.h"

namespace server {

/// A front's own number for a request, by which it finds out where replies go.
using Ticket = uint64_t;

/// The name of the request that opens a player's event stream.
inline constexpr std::string_view kListen = "listen";

struct Job {
  Ticket ticket = 0;
  Request request;
  /// In place of a request: the stream that `ticket` opened is gone.
  bool is_leaving = false;
};

/// The one answer to a request, or else more events for open streams. An answer to an open stream ends it.
struct Reply {
  std::vector<Ticket> to;
  HttpResponse response;
  std::shared_ptr<const std::string> events;
};

}  // namespace server
