#pragma once

#include <span>
#include <string>

#include "server/service/service.h"

namespace server {

/// Runs one command such as {"get", "mails/<user id>"} on the store, and gives what it has to say. Throws with a
/// sentence for the operator if it cannot, and then has changed nothing.
std::string RunOperatorCommand(const ServiceOptions& options, std::span<const std::string> words);

}  // namespace server
