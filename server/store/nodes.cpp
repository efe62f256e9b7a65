/*
 * Keeps JSON values as flat rows keyed by slash-separated path, so that a subtree is one range of
 * sorted keys. Put and Remove mark their path through Touch; Transact clears such marks when it
 * starts and passes them on only after COMMIT, so writes belong inside a transaction. Append draws
 * its keys from Count, and Latest reads them back in order.
 */
#include "server/store/nodes.h"

#include <algorithm>

#include "platform/utf8.h"

namespace server::nodes {
namespace {

/// All paths below `path` sort before this one, as '0' follows '/'.
std::string EndOf(const std::string& path) { return path + '0'; }

// Zero-padding makes text order match number order: 9 and 10 become 000000000009 and 000000000010.
std::string KeyOf(int64_t number) {
  std::string digits = std::to_string(number);
  return std::string(12 - digits.size(), '0') + digits;
}

}  // namespace

Json Get(Database& db, const std::string& path) {
  if (auto value = db.Text("SELECT value FROM nodes WHERE path = :path", {path})) return Json::Parse(*value);
  Json tree;
  for (const Database::Row& row :
       db.Select(2, "SELECT path, value FROM nodes WHERE path > :low AND path < :high ORDER BY path",
                 {path + '/', EndOf(path)})) {
    Json* place = &tree;
    for (const std::string& step : Utf8::Split(row[0].substr(path.size() + 1), '/')) {
      Json* member = place->Find(step);
      // The null is a placeholder that the next step or the parsed value replaces.
      place = member ? member : &place->Set(step, nullptr);
    }
    *place = Json::Parse(row[1]);
  }
  return tree;
}

void Put(Database& db, const std::string& path, const Json& value) {
  db.Run("INSERT INTO nodes VALUES (:path, :value) ON CONFLICT (path) DO UPDATE SET value = excluded.value",
         {path, value.Write()});
  db.Touch(path);
}

void Remove(Database& db, const std::string& path) {
  db.Run("DELETE FROM nodes WHERE path = :path OR (path > :low AND path < :high)", {path, path + '/', EndOf(path)});
  db.Touch(path);
}

std::string Append(Database& db, const std::string& parent, const Json& value, std::optional<int64_t> keep) {
  int64_t number = Count(db, parent);
  Put(db, parent + '/' + KeyOf(number), value);
  // One entry goes per append: with a keep of 50, number 51 drops number 1 and leaves 2 to 51.
  if (keep && number > *keep) db.Run("DELETE FROM nodes WHERE path = :path", {parent + '/' + KeyOf(number - *keep)});
  return KeyOf(number);
}

std::vector<Child> Latest(Database& db, const std::string& parent, const std::string& after, int64_t limit) {
  std::vector<Child> children;
  for (Database::Row& row :
       db.Select(2, "SELECT path, value FROM nodes WHERE path > :low AND path < :high ORDER BY path DESC LIMIT :most",
                 {parent + '/' + after, EndOf(parent), limit})) {
    children.push_back({row[0].substr(parent.size() + 1), std::move(row[1])});
  }
  // The query runs newest first so that the limit cuts off the oldest; callers get ascending
  // order.
  std::reverse(children.begin(), children.end());
  return children;
}

int64_t CountChildren(Database& db, const std::string& parent) {
  return *db.Number("SELECT COUNT(*) FROM nodes WHERE path > :low AND path < :high", {parent + '/', EndOf(parent)});
}

// The first call gives 1. Remove leaves counters alone, so numbers are not handed out again.
int64_t Count(Database& db, const std::string& name) {
  db.Run("INSERT INTO counters VALUES (:name, 1) ON CONFLICT (name) DO UPDATE SET value = counters.value + 1", {name});
  return *db.Number("SELECT value FROM counters WHERE name = :name", {name});
}

}  // namespace server::nodes
