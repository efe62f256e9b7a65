#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// A request that the backend will not serve: an HTTP status, and a sentence that the player may get to read. It is
/// thrown before the request has written anything.
struct Refusal : std::runtime_error {
  Refusal(int status, const std::string& sentence) : std::runtime_error(sentence), status(status) {}

  int status;
};

}  // namespace server
