#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json.h"
#include "server/store/database.h"

namespace server {

/// A well-formed path into the store, such as "mails/<user id>/<key>".
class Path {
 public:
  /// Refuses empty steps, control characters and undue length.
  explicit Path(std::string text);

  const std::string& text() const { return text_; }
  const std::string& root() const { return steps_[0]; }
  size_t depth() const { return steps_.size(); }
  const std::string& operator[](size_t step) const { return steps_[step]; }
  bool Is(std::string_view root, size_t depth) const { return steps_[0] == root && steps_.size() == depth; }

 private:
  std::string text_;
  std::vector<std::string> steps_;
};

/// The whole store by path: stored values, records, ranks and leaderboards alike. No rights are checked here.
namespace paths {

/// How many chat lines per room, push messages and reports are kept.
inline constexpr int64_t kFeedLength = 1000;
inline constexpr int64_t kLogLength = 10'000;
/// How many mails a player's mailbox holds: all of them are read, and shown, at every start of his game.
inline constexpr int64_t kMailboxSize = 100;

/// Null where there is nothing.
Json Get(Database& db, const Path& path);
/// Null removes. `now` is in milliseconds since 1970.
void Set(Database& db, const Path& path, const Json& value, int64_t now);
/// Gives the new child's key.
std::string Push(Database& db, const Path& path, const Json& value);

}  // namespace paths
}  // namespace server
