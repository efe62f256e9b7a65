#pragma once

#include <string>

#include "platform/device.h"
#include "platform/json.h"
#include "server/store/database.h"

namespace server {

/// The key of the game tables: "v" and the game's version.
inline const std::string kTablesKey = "v" + std::string(Device::kAppVersion);

/// An object of texts: what an operator has set under "config", over the values that ship with the game.
Json RemoteConfig(Database& db, const std::string& shipped_tables);

}  // namespace server
