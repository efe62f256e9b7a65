/*
 * Joins the JSON tables under a folder into one JSON object, as text and in the order of kTables,
 * without parsing them.
 */
#include "foundation/shipped_tables.h"

#include "platform/files.h"

namespace {

struct Table {
  const char* member;
  const char* file;
};

constexpr Table kTables[] = {
    {"lv", "levels"},      {"iap", "shop"},       {"weapon", "weapon"},   {"thrown", "thrown"},
    {"sub", "sub"},        {"helm", "helm"},      {"armor", "armor"},     {"neck", "neck"},
    {"ring", "ring"},      {"artf", "artifacts"}, {"god", "gods"},        {"race", "races"},
    {"att", "attendance"}, {"online", "online"},  {"dq", "daily_quests"}, {"rq", "repeating_quests"},
    {"pass", "passes"},
};

}  // namespace

std::string ShippedTables(const std::string& asset_dir) {
  std::string members;
  for (const Table& table : kTables) {
    std::optional<std::string> rows = Files::Read(asset_dir + "/tables/" + table.file + ".json");
    // A table that cannot be read is left out; the comma test looks at what is already written, so
    // skipping leaves no stray comma, and no tables at all give {}.
    if (!rows) continue;
    if (!members.empty()) members += ',';
    members += '"' + std::string(table.member) + "\":" + *rows;
  }
  return '{' + members + '}';
}
