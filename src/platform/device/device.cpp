/*
 * Answers questions about the machine and its user from environment variables, system files, ICU
 * and the data folder. The language and the unique id are worked out on first use and then held in
 * memory, where their setters can replace them. The editor, reachability and screen flags are
 * plain stored values that nothing here acts on.
 */
#include "platform/device.h"

#include <sys/utsname.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <filesystem>

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/utf8.h"

namespace Device {
namespace {

constexpr size_t kIdBytes = 16;

struct Language {
  std::string name = "English";
  std::string code = "en";
};

bool editor = false;
bool reachable = true;
bool screen_awake = false;
std::string unique_id;

// An unreadable file counts as empty text, so callers test for an empty result.
std::string FirstLine(const std::string& path) { return Utf8::Split(Files::Read(path).value_or(""), '\n')[0]; }

/// Keeps the default when no two-letter language matches.
template <class Match>
Language FindLanguage(Match matches) {
  // The list ends with a null pointer and also holds three-letter codes, which are skipped. The
  // first match wins.
  for (const char* const* code = uloc_getISOLanguages(); *code; ++code) {
    if (std::string_view(*code).size() != 2) continue;
    UChar name[64];
    UErrorCode error = U_ZERO_ERROR;
    const int length = uloc_getDisplayLanguage(*code, "en", name, std::size(name), &error);
    // A name too long for the buffer is an error as well, and passes over that language alone.
    if (U_FAILURE(error)) continue;
    const Language language{Utf8::Encode(std::u32string(name, name + length)), *code};
    if (matches(language)) return language;
  }
  return {};
}

// The first variable that is set and not empty decides, even when it names no known language.
// "ko_KR.UTF-8" is cut at the underscore to "ko"; "C" matches nothing and leaves English.
Language LanguageOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    return FindLanguage([code](const Language& language) { return language.code == code; });
  }
  return {};
}

Language& CurrentLanguage() {
  static Language language = LanguageOfEnvironment();
  return language;
}

}  // namespace

bool IsEditor() { return editor; }
void SetEditor(bool is_editor) { editor = is_editor; }

const std::string& SystemLanguage() { return CurrentLanguage().name; }
const std::string& LanguageCode() { return CurrentLanguage().code; }

void SetSystemLanguage(std::string_view name) {
  // Assigns into the one shared object, so references handed out earlier by SystemLanguage and
  // LanguageCode show the new values.
  CurrentLanguage() = FindLanguage([name](const Language& language) { return language.name == name; });
}

std::string Model() {
  const std::string product = FirstLine("/sys/class/dmi/id/product_name");
  return product.empty() ? "Desktop" : product;
}

std::string OperatingSystem() {
  utsname system{};
  uname(&system);
  return Format("{0} {1} {2}", system.sysname, system.release, system.machine);
}

const std::string& UniqueId() {
  // Setting an empty id therefore makes the next call read the file or draw a new one.
  if (!unique_id.empty()) return unique_id;
  // With no data folder there is nowhere to keep the id, so it stays in memory.
  if (DataFolder::path().empty()) return unique_id = Cipher::RandomHex(kIdBytes);
  const std::string file = DataFolder::path() + "/device_id";
  unique_id = FirstLine(file);
  if (unique_id.empty()) {
    unique_id = Cipher::RandomHex(kIdBytes);
    // The failure is logged, and the id still serves for this run.
    static_cast<void>(Files::WriteAtomically(file, unique_id + "\n"));
  }
  return unique_id;
}

void SetUniqueId(std::string id) { unique_id = std::move(id); }

float BatteryLevel() {
  // With an error code the iterator does not throw when the folder cannot be opened: the loop is
  // empty and the result is 1.
  std::error_code error;
  for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", error)) {
    if (!supply.path().filename().string().starts_with("BAT")) continue;
    // A battery whose capacity does not parse is passed over for the next one. A reading of 50
    // gives 0.5.
    if (const auto percent = ParseFloat(FirstLine(supply.path() / "capacity"))) {
      return std::clamp(*percent / 100, 0.0f, 1.0f);
    }
  }
  return 1;
}

bool IsReachable() { return reachable; }
void SetReachable(bool is_reachable) { reachable = is_reachable; }

bool KeepsScreenAwake() { return screen_awake; }
void KeepScreenAwake(bool keep) { screen_awake = keep; }

}  // namespace Device
