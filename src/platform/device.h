#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The desktop, standing in for a phone. The setters are for the program's options, tools and tests.
namespace Device {

inline constexpr std::string_view kProductName = "Farstride";
inline constexpr std::string_view kAppVersion = "1.0";

/// The development mode, in which alone cheats and debug entries can be reached. Otherwise the game is in phone mode.
bool IsEditor();
void SetEditor(bool is_editor);

/// The English name of the user's language, such as "Korean", and its two-letter code, such as "ko".
const std::string& SystemLanguage();
const std::string& LanguageCode();
/// By English name; an unknown one counts as "English".
void SetSystemLanguage(std::string_view name);

std::string Model();
std::string OperatingSystem();

/// Made at the first start and kept in the data folder; without one it lasts for the run.
const std::string& UniqueId();
void SetUniqueId(std::string id);

/// From 0 to 1; a machine without a battery counts as full.
float BatteryLevel();

bool IsReachable();
void SetReachable(bool is_reachable);

/// Hands a web or mail link to the desktop. Any other text is refused with a logged warning and false.
bool OpenUrl(const std::string& url);
/// Takes the desktop's place. Nothing is opened until the program installs `OpenOnDesktop`.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);
bool OpenOnDesktop(const std::string& url);

/// Sharing puts the text on the clipboard. False when there is no clipboard.
bool Share(std::string_view subject, std::string_view text);
void SetClipboardWriter(std::function<void(const std::string& text)> writer);

/// A desktop has nothing to shake.
inline void Vibrate(int milliseconds) {}
inline void CancelVibration() {}

/// Whether the game asks the screen to stay on; the window follows it.
bool KeepsScreenAwake();
void KeepScreenAwake(bool keep);

}  // namespace Device
