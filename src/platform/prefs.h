#pragma once

#include <string>
#include <string_view>

/// The stored settings: integers, floats and texts by key, in "prefs.json". A key that is missing or holds another
/// type gives the fallback. Changes stay in memory until `Save`.
namespace Prefs {

/// Forgets what is in memory and loads the folder's file, setting aside one that cannot be read. Until then, and with
/// an empty `folder`, nothing is written anywhere.
void Open(const std::string& folder);

/// Writes the file if anything changed. False, with a logged error, when that failed; the next call tries again.
bool Save();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

}  // namespace Prefs
