/*
 * Holds three separate text services: sharing, translation and a word filter. Localizing parses
 * its raw table into texts by language at Init, and Loc then looks keys up in a copy of the chosen
 * language. CheckInsult splits its list at Init and searches texts for those words.
 */
#include "game/device/text_tools.h"

#include <algorithm>

#include "foundation/string_ex.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/utf8.h"

void AndroidShare::Share() { Device::Share(Config::Get("share_subject"), Config::Get("share_body")); }

void Localizing::Awake() {
  PersistentSingleton::Awake();
  if (!IsRegistered()) node()->Destroy();
}

void Localizing::Init() {
  PersistentSingleton::Init();
  std::vector<std::string> languages;
  for (std::string& row : Utf8::Split(rawText, '\n')) {
    if (row.ends_with('\r')) row.pop_back();
    const std::vector<std::string> cells = Utf8::Split(row, '\t');
    // The first row names the languages and still passes through the loop below, so its first cell
    // becomes a key too.
    if (languages.empty()) languages = cells;
    // Starts after the key column and stops at the shorter row: cells without a language are
    // ignored, and missing cells leave the key untranslated.
    for (size_t column = 1; column < std::min(cells.size(), languages.size()); ++column) {
      all[languages[column]][cells[0]] = cells[column];
    }
  }
  const auto chosen = all.find(Prefs::GetString("language", "English"));
  // An unknown language falls back to English. If that is missing too, the table is empty and Loc
  // returns the keys.
  cur = chosen != all.end() ? chosen->second : all["English"];
}

std::string Localizing::Loc(const std::string& origin) {
  const auto found = cur.find(origin);
  return found != cur.end() ? found->second : origin;
}

std::string Localizing::SheetPath() { return Config::Get("text_sheet_url"); }

Routine Localizing::Import() {
  WebRequest request = WebRequest::Get(SheetPath());
  request.Send();
  while (!request.IsDone()) co_await WaitFrame();
  // Leaves before anything is assigned, so a failed download keeps the old table.
  if (!request.IsSuccess()) co_return Debug::LogError("The text sheet cannot be imported: " + request.Problem());
  rawText = request.body();
  list = Utf8::Split(rawText, '\n');
}

void CheckInsult::Init() {
  SceneSingleton::Init();
  insults = StringEx::Split(asset, "\\s+");
  // White space at the start or end can yield an empty word, which find would report in every
  // text.
  std::erase(insults, "");
}

bool CheckInsult::CheckedString(std::string_view text) {
  return std::any_of(insults.begin(), insults.end(),
                     [text](const std::string& word) { return text.find(word) != text.npos; });
}
