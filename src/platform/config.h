#pragma once

#include <string>
#include <string_view>

/// Links, addresses, keys and switches: the "key = value" lines of the shipped "settings.ini", which documents them.
/// A file of that name in the data folder overrides single keys.
namespace Config {

/// Reads the shipped file, then the one in `data_folder` if there is one. The first look-up reads the shipped file
/// when this was never called.
void Load(const std::string& data_folder = "");

/// Empty for an unknown key.
std::string Get(std::string_view key);
/// "true" or "false"; `fallback` for anything else.
bool GetBool(std::string_view key, bool fallback = false);

/// Overrides a key until the next `Load`.
void Set(std::string_view key, std::string_view value);

}  // namespace Config
