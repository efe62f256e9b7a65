#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The game's texts in its three languages, from every "texts/*.tsv" of the asset folder. A row is a key and its
/// English, Korean and Japanese texts, separated by tabs; "<br>" breaks a line. Rows that begin with "# " are comments,
/// and a row whose key is "key" heads the columns.
namespace Localization {

inline constexpr std::array<std::string_view, 3> kLanguages = {"English", "Korean", "Japanese"};

/// Reads the tables anew. The first look-up does so when this was never called.
void Load();
/// Adds the rows of one table over those already known.
void AddTable(std::string_view table);

/// The stored choice, else the device's language if the game speaks it, else "English".
std::string CurrentLanguage();
/// Stores the choice. A name outside `kLanguages` is refused with a logged error.
void SetLanguage(std::string_view language);

/// The text in the current language, with "<br>" as it stands; empty when there is none. Good until the next `Load`.
std::string_view Translate(std::string_view key);

/// One line for each fault in the asset folder's tables: a key that lacks a language, is defined twice, or whose
/// placeholders differ between languages.
std::vector<std::string> CheckTables();

/// `error` is empty after a success.
using TranslationCallback = std::function<void(const std::string& translated, const std::string& error)>;
using MachineTranslator =
    std::function<void(const std::string& text, const std::string& language_code, TranslationCallback done)>;

void SetMachineTranslator(MachineTranslator translator);
/// Translates a text of any language. Without a translator `done` gets an error at once.
void TranslateByMachine(const std::string& text, const std::string& language_code, TranslationCallback done);

}  // namespace Localization
