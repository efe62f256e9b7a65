/*
 * Passes each line through `Write`, which prints it, reports errors to `Problems`, tells the
 * listener and then keeps it. The print level affects the first step only, so an unprinted error
 * is still reported.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/problems.h"

namespace Debug {
namespace {

constexpr size_t kKeptLines = 300;
constexpr size_t kLongestKeptLine = 2000;

std::deque<Line> recent;
std::function<void(const Line&)> listener;
Level print_level = Level::Info;

/// Drops colour tags, and control characters through which a stranger's text could steer the terminal.
std::string Printable(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<color=") || rest.starts_with("</color>")) {
      if (const size_t end = rest.find('>'); end != rest.npos) {
        // Lands on the '>', and the loop's own step then passes it. A tag that is never closed is
        // kept as text.
        i += end;
        continue;
      }
    }
    // Without the cast, bytes of UTF-8 letters could count as negative and turn into '?'.
    const bool is_control = static_cast<unsigned char>(text[i]) < ' ' && text[i] != '\n' && text[i] != '\t';
    plain += is_control ? '?' : text[i];
  }
  return plain;
}

void Write(Level level, std::string_view text) {
  if (level >= print_level) {
    const char* mark = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", mark, Printable(text).c_str());
  }
  if (level == Level::Error) Problems::Report(Printable(text));
  // The kept line retains its colour tags, unlike the printed and reported text.
  Line line{level, std::string(text.substr(0, kLongestKeptLine))};
  // The listener runs before the line is stored, so `RecentLines` does not hold it yet.
  if (listener) listener(line);
  if (recent.size() == kKeptLines) recent.pop_front();
  recent.push_back(std::move(line));
}

}  // namespace

void Log(std::string_view text) { Write(Level::Info, text); }
void LogWarning(std::string_view text) { Write(Level::Warning, text); }
void LogError(std::string_view text) { Write(Level::Error, text); }

const std::deque<Line>& RecentLines() { return recent; }
void SetListener(std::function<void(const Line&)> new_listener) { listener = std::move(new_listener); }
void SetPrintLevel(Level level) { print_level = level; }

}  // namespace Debug
