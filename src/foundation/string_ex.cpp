/*
 * Turns translation keys into display text, wraps text in rich-text tags, and cuts, checks or
 * enciphers strings. The lookups share one fallback to the key itself, and the louder variant adds
 * a report before using it. Functions that cut or recase text decode UTF-8 into whole characters
 * first and encode again at the end, so no character is split. Alerts, toasts and the server
 * request go out through `Hooks`, and no state is kept here.
 */
#include "foundation/string_ex.h"

#include "foundation/hooks.h"
#include "platform/cipher.h"
#include "platform/device.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/prefs.h"
#include "platform/problems.h"
#include "platform/utf8.h"

namespace StringEx {
namespace {

constexpr size_t kBreakColumn = 40;

// A shorter password leaves the rest of the block zero, and a longer one is cut. Both directions
// derive the block here, so a change to this rule makes texts already stored unreadable.
Cipher::Block KeyOf(std::string_view password) {
  Cipher::Block key{};
  std::copy_n(password.begin(), std::min(password.size(), key.size()), key.begin());
  return key;
}

// Only the plus is added, because the formatted text of a negative number brings its own minus: 5
// becomes "+5" in lime.
std::string MarkSigned(double n, const std::string& text, std::string_view loss_color) {
  return n > 0 ? TagColor("+" + text, "lime") : n < 0 ? TagColor(text, loss_color) : text;
}

}  // namespace

std::string L(std::string_view key) {
  // An empty key does not count as missing. The report comes on every call, not once for each key.
  if (!key.empty() && Localization::Translate(key).empty()) {
    Debug::Log("No Translation " + TagColor(key, "yellow"));
    Problems::Report(Format("Missing translation '{0}'", key));
  }
  return TryL(key);
}

std::string L(std::string_view key, std::string_view suffix) { return L(std::string(key).append(suffix)); }

std::string TryL(std::string_view key) {
  const std::string_view translation = Localization::Translate(key);
  // Line breaks are converted in translations only; a key that stands in for its text is returned
  // unchanged.
  return translation.empty() ? std::string(key) : Utf8::Replace(translation, "<br>", "\n");
}

void ChangeLanguage(std::string_view language) {
  Localization::SetLanguage(language);
  Hooks::show_alert(L("NeedsToRestart"));
}

// The callbacks are captured by value, so they outlive this call. `err` may be empty, but `cb` is
// called unchecked and must be callable.
void TranslateMachine(const std::string& text, std::function<void()> err, std::function<void(const std::string&)> cb) {
  Localization::TranslateByMachine(text, Device::LanguageCode(),
                                   [err, cb](const std::string& translated, const std::string& error) {
                                     if (error.empty()) return cb(translated);
                                     Debug::LogError(error);
                                     if (err) err();
                                   });
}

void TranslateCloud(const std::string& text, std::function<void()> err, std::function<void(const std::string&)> cb) {
  Hooks::post_function("user-translate", {{"q", text}, {"to", Device::SystemLanguage()}},
                       [err, cb](bool succeeded, const std::string& body) {
                         if (succeeded) return cb(body);
                         if (err) err();
                       });
}

bool IsStringAvailable(std::string_view text, int limit) {
  // This trims only the local view: blanks at the ends do not count towards the limit, yet the
  // caller's text still has them. A blank line is refused without a toast, and a length equal to
  // `limit` passes.
  text = Utf8::Trim(text);
  if (text.empty()) return false;
  if (const int length = Utf8::Length(text); length > limit) {
    Hooks::show_toast(LF("LimitTextLength", length, limit));
    return false;
  }
  if (text.find("</") != text.npos) {
    // The same words in every language.
    Hooks::show_toast("It Contains Impossible Characters");
    return false;
  }
  return true;
}

std::string TagColor(std::string_view text, std::string_view color_name) {
  return Format("<color={0}>{1}</color>", color_name == "gray" ? "grey" : color_name, text);
}

std::string TagColor(std::string_view text, const Color& color) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string code = "#";
  for (const float channel : {color.r, color.g, color.b}) {
    // Clamping keeps the level within 0 to 255, and so both digit indexes below 16. A channel of
    // 0.5 gives 127.5, rounded to 128, which is written "80". Alpha is left out.
    const long level = std::lround(Mathf::Clamp01(channel) * 255);
    code += {kDigits[level / 16], kDigits[level % 16]};
  }
  return TagColor(text, code);
}

std::string TagSize(std::string_view text, int size) { return Format("<size={0}>{1}</size>", size, text); }
std::string TagBold(std::string_view text) { return Format("<b>{0}</b>", text); }

std::string MarkColor(int n) { return MarkSigned(n, Format("{0:n0}", n), "orange"); }
std::string MarkColor(float n) { return MarkSigned(n, Format("{0:f2}", n), "orange"); }

std::string MarkColorAndSign(int n, std::string_view sign) {
  return n == 0 ? "0" : MarkSigned(n, Format("{0:n0}{1}", n, sign), "red");
}

std::string MarkColorAndSign(float n, std::string_view sign) {
  // Zero leaves early, so it carries neither decimals nor the unit: "0", not "0.0%".
  return n == 0 ? "0" : MarkSigned(n, Format("{0:f1}{1}", n, sign), "red");
}

std::string ToTitleCase(std::string_view text) {
  std::u32string letters = Utf8::Decode(Utf8::ToLower(text));
  bool in_word = false;
  for (char32_t& letter : letters) {
    if (!in_word) letter = Utf8::ToUpper(letter);
    // An apostrophe or digit continues a word but cannot begin one: "it's 3d" becomes "It's 3D",
    // since the letter after the leading 3 still counts as a first letter.
    in_word = Utf8::IsLetter(letter) || (in_word && (letter == '\'' || Utf8::IsDigit(letter)));
  }
  return Utf8::Encode(letters);
}

std::string BreakLine(std::string_view text, int limit) {
  std::u32string letters = Utf8::Decode(text);
  const size_t breaks = limit > 0 ? letters.size() / limit : 0;
  // The number of breaks comes from the original length, but the positions count newlines already
  // inserted. With 100 letters and a limit of 30, three breaks are due; they go in at 40 and 80,
  // and the third stops at 120, past the 102 characters there are by then.
  for (size_t line = 1; line <= breaks && line * kBreakColumn <= letters.size(); ++line) {
    letters.insert(line * kBreakColumn, 1, '\n');
  }
  return Utf8::Encode(letters);
}

std::vector<std::string> SplitByLength(std::string_view text, int length) {
  if (length < 1) throw std::invalid_argument("A piece needs a length of at least 1");
  const std::u32string letters = Utf8::Decode(text);
  std::vector<std::string> pieces;
  // `substr` shortens the last piece by itself: 7 letters in pieces of 3 give 3, 3 and 1. An empty
  // text gives no pieces.
  for (size_t at = 0; at < letters.size(); at += length) pieces.push_back(Utf8::Encode(letters.substr(at, length)));
  return pieces;
}

std::string LeaveOnlyLastLines(std::string_view text, int lines) {
  const std::vector<std::string> all = Utf8::Split(text, '\n');
  if (std::ssize(all) <= lines) return std::string(text);
  std::string kept;
  // Empty lines use up a place but are not written, and each kept line ends in a newline: the last
  // 2 lines of "a\nb\n\nc" give "c\n". A text short enough was returned untouched above. The clamp
  // keeps a negative count from moving past the end.
  for (auto line = all.end() - std::max(lines, 0); line != all.end(); ++line) {
    if (!line->empty()) kept += *line + '\n';
  }
  return kept;
}

std::string Encrypt(std::string_view text, std::string_view password) {
  return Cipher::ToBase64(Cipher::Encrypt(text, KeyOf(password), KeyOf(password)));
}

// Undoes `Encrypt` in reverse order: Base64 first, then the cipher with the same block in both
// roles.
std::string Decrypt(std::string_view text, std::string_view password) {
  const std::optional<std::string> bytes = Cipher::FromBase64(text);
  if (!bytes) throw std::runtime_error("The text is not Base64");
  const std::optional<std::string> plain = Cipher::Decrypt(*bytes, KeyOf(password), KeyOf(password));
  if (!plain) throw std::runtime_error("The text is damaged, or was enciphered with another password");
  return *plain;
}

// Stored as an integer, 1 or 0; any other non-zero value also reads as true.
bool GetPrefsBool(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback) != 0; }
void SetPrefsBool(std::string_view key, bool value) { Prefs::SetInt(key, value); }

}  // namespace StringEx
