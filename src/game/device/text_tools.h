#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"

/// Shares the link to the game.
class AndroidShare : public Component {
 public:
  void ShareBtnPress() { Share(); }
  static void Share();
};

/// A text table kept in a spreadsheet: tab-separated, with the keys in the first column and the languages' names in
/// the first row. The first one in a run counts, and outlives its scene.
class Localizing : public PersistentSingleton<Localizing> {
 public:
  using Texts = std::map<std::string, std::string>;

  /// By language, and those of the current one.
  static inline std::map<std::string, Texts> all;
  static inline Texts cur;
  std::string rawText;
  /// The lines of the last import.
  std::vector<std::string> list;

  /// A key without a text is given back as it stands.
  static std::string Loc(const std::string& origin);
  /// The spreadsheet's address, a setting.
  static std::string SheetPath();
  /// Downloads the spreadsheet into `rawText` and `list`. The texts in use stay as they are.
  Routine Import();

  void Awake() override;
  void Init() override;
};

class LocalizationMng {};

/// Looks for the words of a list in a text.
class CheckInsult : public SceneSingleton<CheckInsult> {
 public:
  /// The words, separated by white space.
  std::string asset;
  static inline std::vector<std::string> insults;

  /// Also finds a word inside a longer one. Case matters.
  static bool CheckedString(std::string_view text);

  void Init() override;
};
