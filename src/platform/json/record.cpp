/*
 * Helpers for reading records: they split name lists and turn failed conversions into `JsonError`,
 * to which `FailAt` adds the place.
 */
#include "platform/record.h"

#include "platform/format.h"

namespace Records {

// Cuts the first name off `names`. From "id, name" it returns "id" and leaves ", name"; an empty
// result means the list is used up.
std::string_view TakeName(std::string_view& names) {
  while (names.starts_with(',') || names.starts_with(' ')) names.remove_prefix(1);
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

void FailAt(std::string_view place, const JsonError& error) {
  throw JsonError(std::string(place) + ": " + error.what());
}

int ReadIntKey(std::string_view key) {
  const std::optional<int> number = ParseInt(key);
  if (!number) throw JsonError("expected integers as member names");
  return *number;
}

DateTime ReadDateTime(const Json& json) {
  const std::optional<DateTime> stamp = DateTime::Parse(json.AsString());
  if (!stamp) throw JsonError("expected a date and time");
  return *stamp;
}

}  // namespace Records
