#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "server/store/database.h"

/// JSON values under paths like "mails/<user id>/<key>". A path that holds no value itself reads as an object of all
/// that lies below it.
namespace server::nodes {

struct Child {
  std::string key;
  std::string json;
};

/// Null where nothing is stored.
Json Get(Database& db, const std::string& path);
void Put(Database& db, const std::string& path, const Json& value);
/// Removes the value and all below it.
void Remove(Database& db, const std::string& path);

/// Adds a child under a key that sorts after every key given there before. With `keep`, older children are dropped.
std::string Append(Database& db, const std::string& parent, const Json& value, std::optional<int64_t> keep = {});
/// The latest `limit` children among those with a key after `after`, oldest first.
std::vector<Child> Latest(Database& db, const std::string& parent, const std::string& after, int64_t limit);

/// How many values lie below `parent`.
int64_t CountChildren(Database& db, const std::string& parent);

/// Adds one to a named counter and gives the new count.
int64_t Count(Database& db, const std::string& name);

}  // namespace server::nodes
