#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/transport.h"

namespace server {

struct BuiltInOptions {
  std::string database;   ///< A file, made if it is missing: "backend.db" in the data folder.
  std::string asset_dir;  ///< Holds "tables/".
  /// With a seed there is no worker thread: every answer arrives at the next `Online::Update`, and user ids and
  /// opponents follow from the seed.
  std::optional<uint64_t> seed;
  /// The development mode's test account, made if both are given.
  std::string test_email;
  std::string test_password;
  /// Hears, on the main thread during `Online::Update`, a sentence for the player when the database was found damaged
  /// and mended from the rolling copies that are kept beside it.
  std::function<void(const std::string&)> on_mended;
};

/// The backend inside the game's own process, for `Online::Start`. It opens no port, works on its own thread in the
/// order of the requests, and goes by the game's wall clock. If the database cannot be opened, its answers say so.
std::unique_ptr<Transport> MakeBuiltInBackend(BuiltInOptions options);

}  // namespace server
