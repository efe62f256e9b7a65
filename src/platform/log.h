#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

/// The debug log. Lines may carry rich-text colour tags; they go to standard error without them.
namespace Debug {

enum class Level { Info, Warning, Error };

struct Line {
  Level level;
  std::string text;
};

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// The latest few hundred lines, oldest first.
const std::deque<Line>& RecentLines();

/// Hears every line from now on, in place of the listener before it. An empty function stops listening.
void SetListener(std::function<void(const Line&)> listener);

/// Lines below this level are kept and heard, but not printed.
void SetPrintLevel(Level level);

}  // namespace Debug
