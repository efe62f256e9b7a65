/*
 * Looks up texts by key in tab-separated tables and picks the column of the current language. Load
 * reads the tables among the assets, and AddTable and Translate call it themselves if nothing is
 * loaded yet. The language is worked out anew at each lookup from Prefs and the device, so
 * SetLanguage takes effect at once. CheckTables reads the assets on its own and reports faults
 * that loading passes over.
 */
#include "platform/localization.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/utf8.h"

namespace Localization {
namespace {

constexpr std::string_view kLanguageKey = "text_language";

/// A key, then its text in each language.
using Row = std::vector<std::string>;

std::optional<std::map<std::string, Row, std::less<>>> rows;
MachineTranslator machine_translator;

std::vector<Row> ReadRows(std::string_view table) {
  std::vector<Row> read;
  for (std::string& line : Utf8::Split(table, '\n')) {
    if (line.ends_with('\r')) line.pop_back();
    // A line that starts with # but holds a tab is a row whose key starts with #, unless a space
    // follows the #.
    const bool is_comment = line.starts_with("# ") || (line.starts_with('#') && line.find('\t') == line.npos);
    if (!line.empty() && !is_comment && !line.starts_with("key\tEnglish")) read.push_back(Utf8::Split(line, '\t'));
  }
  return read;
}

/// `kLanguages.size()` for a language that the game does not speak.
size_t IndexOf(std::string_view language) {
  return std::find(kLanguages.begin(), kLanguages.end(), language) - kLanguages.begin();
}

size_t CurrentIndex() {
  size_t index = IndexOf(Prefs::GetString(kLanguageKey));
  if (index == kLanguages.size()) index = IndexOf(Device::SystemLanguage());
  return index == kLanguages.size() ? 0 : index;
}

std::set<std::string_view> Placeholders(std::string_view text) {
  std::set<std::string_view> found;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    // Takes the piece from the brace up to its closing one, so {0} is kept as "{0". Without a
    // closing brace it runs to the end of the text.
    found.insert(text.substr(open, text.find('}', open) - open));
  }
  return found;
}

// Gives the first fault, or an empty text for none. The sizes are checked early because the last
// check reads row[1] and starts at the third column.
std::string_view FaultOf(const Row& row) {
  if (row.size() > kLanguages.size() + 1) return "has too many columns";
  if (row.size() <= kLanguages.size() || std::count(row.begin(), row.end(), "") > 0) return "lacks a language";
  if (!std::all_of(row.begin(), row.end(), Utf8::IsValid)) return "is not UTF-8";
  const auto differs = [&](const std::string& text) { return Placeholders(text) != Placeholders(row[1]); };
  return std::any_of(row.begin() + 2, row.end(), differs) ? "has differing placeholders" : "";
}

}  // namespace

void Load() {
  // Must come before the tables are added, since AddTable would call Load again while rows is
  // unset.
  rows.emplace();
  for (const std::string& path : Assets::List("texts", ".tsv")) AddTable(Assets::ReadText(path).value_or(""));
}

void AddTable(std::string_view table) {
  if (!rows) Load();
  for (Row& row : ReadRows(table)) {
    // Short rows are filled with empty texts and long ones cut, so that Translate can index every
    // language. A later row replaces an earlier one with the same key.
    row.resize(kLanguages.size() + 1);
    rows->insert_or_assign(row[0], row);
  }
}

std::string CurrentLanguage() { return std::string(kLanguages[CurrentIndex()]); }

void SetLanguage(std::string_view language) {
  if (IndexOf(language) == kLanguages.size()) return Debug::LogError(Format("Unknown language {0}", language));
  Prefs::SetString(kLanguageKey, language);
  Prefs::Save();
}

// An unknown key gives an empty view. Other views point into rows, so they must not be kept past a
// change of their row.
std::string_view Translate(std::string_view key) {
  if (!rows) Load();
  const auto row = rows->find(key);
  return row == rows->end() ? std::string_view() : row->second[CurrentIndex() + 1];
}

std::vector<std::string> CheckTables() {
  std::vector<std::string> faults;
  std::map<std::string, std::string> homes;
  for (const std::string& path : Assets::List("texts", ".tsv")) {
    for (const Row& row : ReadRows(Assets::ReadText(path).value_or(""))) {
      if (const auto [home, is_new] = homes.emplace(row[0], path); !is_new) {
        faults.push_back(Format("{0}: \"{1}\" is already defined in {2}", path, row[0], home->second));
      }
      if (const std::string_view fault = FaultOf(row); !fault.empty()) {
        faults.push_back(Format("{0}: \"{1}\" {2}", path, row[0], fault));
      }
    }
  }
  return faults;
}

void SetMachineTranslator(MachineTranslator translator) { machine_translator = std::move(translator); }

void TranslateByMachine(const std::string& text, const std::string& language_code, TranslationCallback done) {
  // Without a translator, done is called at once, before this returns.
  if (!machine_translator) return done("", "No translation service is set up");
  machine_translator(text, language_code, std::move(done));
}

}  // namespace Localization
