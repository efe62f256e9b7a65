#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/json.h"
#include "server/service/job.h"
#include "server/store/database.h"

namespace server {

/// The open event streams and what each of them watches.
///
/// A stream opens with a list of watches. {"id", "path"} watches a value. {"id", "path", "limit"} watches for new
/// children and starts with the latest few; with "after", the last key heard, it starts with all since then.
/// Each event is a line "data: " with a JSON object: "value", and "key" for a child, or else "error". Those that answer
/// a watch carry its "id"; later ones carry the "path", and may repeat what the answer held.
class Listeners {
 public:
  /// Gives the stream's first events.
  std::string Open(Database& db, Ticket ticket, const std::string& uid, const Json& watches);
  void Close(Ticket ticket);
  /// Adds the events that follow from `changes` to `replies`.
  void Publish(Database& db, const Changes& changes, std::vector<Reply>& replies);

 private:
  /// A path that somebody watches.
  struct Watched {
    bool is_feed = false;
    std::string last_key;  ///< Of a feed: the last child published.
    std::map<Ticket, std::string> uids;
  };

  std::string Watch(Database& db, Ticket ticket, const std::string& uid, const Json& watch);
  static void Refresh(Database& db, const std::string& path, Watched& watched, std::vector<Reply>& replies);

  std::map<std::string, Watched> watched_;
  std::unordered_map<Ticket, std::vector<std::string>> paths_;
};

}  // namespace server
