#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/json.h"
#include "server/service/job.h"
#include "server/service/rate_limit.h"
#include "server/store/database.h"

namespace server {

/// The open event streams and what each of them watches.
///
/// A stream opens with a list of watches. {"id", "path"} watches a value. {"id", "path", "limit"} watches for new
/// children and starts with the latest few; with "after", the last key heard, it starts with all since then.
/// Each event is a line "data: " with a JSON object: "value", and "key" for a child, or else "error". Those that answer
/// a watch carry its "id"; later ones carry the "path", and may repeat what the answer held.
///
/// What one opening costs is bounded: a feed that has more to tell starts with its latest children, and a watch past
/// the bound hears an error. A player holds a few streams at most; opening one more ends his oldest, whose game comes
/// back. He may open a few in a burst, as his game does when it starts, and then one a second.
class Listeners {
 public:
  static constexpr size_t kMaxStreamsPerPlayer = 3;
  static constexpr int kOpeningBurst = 10;
  static constexpr int64_t kOpeningInterval = 1000;
  /// The first events of one stream, for all its watches together.
  static constexpr int kMaxOpeningChildren = 200;
  static constexpr size_t kMaxOpeningBytes = 256 << 10;

  /// Counts an opening of the player's, if he may open one now (in milliseconds since 1970).
  bool MayOpen(const std::string& uid, int64_t now) { return openings_.Allow(uid, now); }
  /// Gives the stream's first events.
  std::string Open(Database& db, Ticket ticket, const std::string& uid, const Json& watches);
  void Close(Ticket ticket);
  /// Adds the events that follow from `changes` to `replies`.
  void Publish(Database& db, const Changes& changes, std::vector<Reply>& replies);
  /// Adds the ends of the streams that were cut off, as answers to them.
  void EndCutOff(std::vector<Reply>& replies);

 private:
  /// A path that somebody watches.
  struct Watched {
    bool is_feed = false;
    std::string last_key;  ///< Of a feed: the last child published.
    std::map<Ticket, std::string> uids;
  };

  /// What an opening may still send.
  struct Budget {
    int children = kMaxOpeningChildren;
    size_t bytes = kMaxOpeningBytes;
  };

  std::string Watch(Database& db, Ticket ticket, const std::string& uid, const Json& watch, Budget& budget);
  static void Refresh(Database& db, const std::string& path, Watched& watched, std::vector<Reply>& replies);

  std::map<std::string, Watched> watched_;
  std::unordered_map<Ticket, std::vector<std::string>> paths_;
  /// Each player's open streams, the oldest first.
  std::unordered_map<std::string, std::vector<Ticket>> streams_;
  std::unordered_map<Ticket, std::string> owners_;
  std::vector<Ticket> cut_off_;
  RateLimit openings_{kOpeningBurst, kOpeningInterval};
};

}  // namespace server
