/*
 * Lays the values stored under "config" over the shipped ones, key by key; a stored value that is
 * no text becomes its JSON text.
 */
#include "server/service/remote_config.h"

#include "server/store/nodes.h"

namespace server {

Json RemoteConfig(Database& db, const std::string& shipped_tables) {
  Json config = Json::Object({{"min_ver", "1.0"}, {"define", "{}"}, {kTablesKey, shipped_tables}});
  Json replaced = nodes::Get(db, "config");
  for (const auto& [key, value] : replaced.Members()) config.Set(key, value.IsString() ? value : Json(value.Write()));
  return config;
}

}  // namespace server
