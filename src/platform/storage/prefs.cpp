/*
 * Keeps the settings as one JSON object in memory, backed by a prefs.json file. Open replaces the
 * object and picks the file, the getters and setters work on memory alone, and Save writes
 * everything back if something has changed. Open has to come first, since it drops whatever was
 * set before it.
 */
#include "platform/prefs.h"

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace Prefs {
namespace {

Json values = Json::Object();
std::string file;
bool has_changes = false;
/// A damaged file that could not be set aside must not be overwritten.
bool is_file_in_the_way = false;

// Setting an equal value leaves has_changes as it was, so the next Save may have nothing to write.
void Set(std::string_view key, Json value) {
  if (values[key] == value) return;
  values.Set(key, std::move(value));
  has_changes = true;
}

template <class T, class Read>
T Get(std::string_view key, T fallback, Read read) {
  // A missing key and a JsonError from the reader both end in the fallback.
  const Json* value = values.Find(key);
  try {
    return value ? (value->*read)() : fallback;
  } catch (const JsonError&) {
    return fallback;
  }
}

}  // namespace

void Open(const std::string& folder) {
  values = Json::Object();
  file = folder.empty() ? "" : folder + "/prefs.json";
  has_changes = is_file_in_the_way = false;
  if (!Files::Exists(file)) return;
  try {
    Json stored = Json::Parse(Files::Read(file).value_or(""));
    if (!stored.IsObject()) throw JsonError("expected an object");
    values = std::move(stored);
  } catch (const JsonError& error) {
    Debug::LogError("Setting aside the unreadable " + file + ": " + error.what());
    is_file_in_the_way = !Files::SetAside(file);
  }
}

bool Save() {
  // Without a folder there is no file, and the values last only in memory.
  if (!has_changes || file.empty()) return true;
  if (is_file_in_the_way && !Files::SetAside(file)) {
    Debug::LogError("Cannot save over the unreadable " + file);
    return false;
  }
  is_file_in_the_way = false;
  // A failed write leaves has_changes set, so the next Save tries again.
  has_changes = !Files::WriteAtomically(file, values.Write(true));
  return !has_changes;
}

int GetInt(std::string_view key, int fallback) { return Get(key, fallback, &Json::AsInt); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback, &Json::AsFloat); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback), &Json::AsString);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

bool HasKey(std::string_view key) { return values.Find(key) != nullptr; }
void DeleteKey(std::string_view key) { has_changes |= values.Remove(key); }

}  // namespace Prefs
