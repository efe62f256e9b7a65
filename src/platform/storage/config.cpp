/*
 * Keeps settings as text by key. The file in the assets is read first and the one in the data
 * folder second, so the latter wins where both set a key. A missing key reads the same as an empty
 * value.
 */
#include "platform/config.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/ordered_map.h"
#include "platform/utf8.h"

namespace Config {
namespace {

std::optional<OrderedMap<std::string, std::string>> settings;

OrderedMap<std::string, std::string>& Settings() {
  if (!settings) Load();
  return *settings;
}

void ReadFile(const std::string& path) {
  int number = 0;
  for (const std::string& raw_line : Utf8::Split(Files::Read(path).value_or(""), '\n')) {
    ++number;
    const std::string_view line = Utf8::Trim(raw_line);
    // Section headings are skipped like remarks, so a key means the same under any of them.
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    // The first equals sign splits: "a = b = c" sets a to "b = c".
    if (const size_t equals = line.find('='); equals != line.npos) {
      Set(Utf8::Trim(line.substr(0, equals)), Utf8::Trim(line.substr(equals + 1)));
    } else {
      // The line itself may hold a password.
      Debug::LogWarning(Format("{0}:{1}: expected \"key = value\"", path, number));
    }
  }
}

}  // namespace

void Load(const std::string& data_folder) {
  // Must come first: `Set` goes through `Settings`, which would call `Load` again while this is
  // unset.
  settings.emplace();
  ReadFile(Assets::Path("settings.ini"));
  if (!data_folder.empty()) ReadFile(data_folder + "/settings.ini");
}

std::string Get(std::string_view key) {
  const std::string* value = Settings().Find(key);
  return value ? *value : "";
}

// Case does not matter; anything but true or false, such as "1", gives the fallback.
bool GetBool(std::string_view key, bool fallback) {
  const std::string value = Utf8::ToLower(Get(key));
  return value == "true" || (value != "false" && fallback);
}

void Set(std::string_view key, std::string_view value) { Settings()[key] = value; }

}  // namespace Config
