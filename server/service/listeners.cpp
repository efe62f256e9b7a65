/*
 * Keeps the open event streams and turns store changes into events for them. `Open` answers each
 * watch through `Watch`, which checks the right to it, spends from the opening's shared budget and
 * registers the stream under the path. `Publish` later works out which watched paths a change
 * touches, and `Refresh` reads each of them once for all its readers. `Close` undoes the
 * registration in the four maps, which must agree about a ticket. Streams over the player's bound
 * are closed at once, but their final replies wait in `cut_off_` until `EndCutOff`.
 */
#include "server/service/listeners.h"

#include <algorithm>

#include "server/refusal.h"
#include "server/service/rights.h"
#include "server/store/nodes.h"
#include "server/store/paths.h"
#include "server/store/players.h"

namespace server {
namespace {

constexpr size_t kMaxWatches = 16;
constexpr int kMaxLimit = 200;

// The empty line ends the event, as the event stream format requires.
std::string Event(std::initializer_list<Json::Member> members) {
  return "data: " + Json::Object(members).Write() + "\n\n";
}

std::string LastKey(Database& db, const std::string& path) {
  std::vector<nodes::Child> last = nodes::Latest(db, path, "", 1);
  return last.empty() ? "" : last[0].key;
}

/// A push message is for those who follow its topic; every other child is for all.
bool IsFor(Database& db, const std::string& uid, const std::string& path, const Json& child) {
  if (path != "push") return true;
  // A push message without a text as its topic reaches nobody.
  return child["topic"].IsString() && players::HasMark(db, uid, players::TopicMark(child["topic"].AsString()));
}

}  // namespace

std::string Listeners::Open(Database& db, Ticket ticket, const std::string& uid, const Json& watches) {
  // This refuses the whole stream, whereas a refusal inside the loop costs only the watch that
  // caused it.
  if (!watches.IsArray() || watches.Size() > kMaxWatches) throw Refusal(400, "Too many listeners.");
  // A line that begins with a colon is a comment in an event stream, so readers skip it; it gives
  // the reply a body even with no watches.
  std::string events = ": open\n\n";
  Budget budget;
  for (const Json& watch : watches.Items()) {
    try {
      events += Watch(db, ticket, uid, watch, budget);
    } catch (const Refusal& refusal) {
      events += Event({{"id", watch["id"].AsInt()}, {"error", refusal.what()}});
    }
  }
  std::vector<Ticket>& streams = streams_[uid];
  streams.push_back(ticket);
  owners_[ticket] = uid;
  // With three streams open, a fourth makes the size 4 and the front one goes. The new ticket
  // stays in the list, so `Close` does not erase the entry that `streams` refers to.
  if (streams.size() > kMaxStreamsPerPlayer) {
    Ticket oldest = streams.front();
    Close(oldest);
    cut_off_.push_back(oldest);
  }
  return events;
}

void Listeners::EndCutOff(std::vector<Reply>& replies) {
  // The exchange empties the list, so that each stream is ended once.
  for (Ticket ticket : std::exchange(cut_off_, {})) {
    replies.push_back({{ticket}, {409, "The player has opened too many streams."}});
  }
}

std::string Listeners::Watch(Database& db, Ticket ticket, const std::string& uid, const Json& watch, Budget& budget) {
  int id = watch["id"].AsInt();
  Path path(watch["path"].AsString());
  // The mere presence of "limit" makes a watch a feed. The paths allowed for feeds and for values
  // never overlap, so all watchers of one path agree on its kind.
  bool is_feed = !watch["limit"].IsNull();
  rights::Require(is_feed ? rights::MayListenToChildren(path) : rights::MayListenToValue(uid, path));

  std::string events;
  std::string last_key;
  if (is_feed) {
    // Read before the children, so that a child written meanwhile is at worst sent twice.
    last_key = LastKey(db, path.text());
    bool resumes = !watch["after"].IsNull();
    std::string after = resumes ? watch["after"].AsString() : "";
    // Keys are at most 20 digits. An empty "after" passes, as a feed that had no children gave an
    // empty last key.
    if (after.size() > 20 || after.find_first_not_of("0123456789") != std::string::npos) {
      throw Refusal(400, "That is not a key.");
    }
    // A resuming reader's own limit is ignored, since he wants all he missed; the budget for
    // children still applies.
    int64_t limit = resumes ? paths::kFeedLength : std::clamp(watch["limit"].AsInt(), 0, kMaxLimit);
    std::vector<nodes::Child> children =
        nodes::Latest(db, path.text(), after, std::min<int64_t>(limit, budget.children));
    // The latest first, so that those left out are the oldest.
    std::vector<std::string> told;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      Json value = Json::Parse(child->json);
      if (!IsFor(db, uid, path.text(), value)) continue;
      std::string event = Event({{"id", id}, {"key", child->key}, {"value", value}});
      // Stops instead of skipping, so that what is sent has no gap before the newest. With 256 KB
      // left and events of 100 KB, the two latest go out and all older ones are dropped.
      if (event.size() > budget.bytes) break;
      budget.bytes -= event.size();
      --budget.children;
      told.push_back(std::move(event));
    }
    // `told` holds the newest first; turning it round lets the reader hear them in order.
    for (auto event = told.rbegin(); event != told.rend(); ++event) events += *event;
    // Tells where to resume, even if there was nothing to send.
    events += Event({{"id", id}, {"key", last_key}});
  } else {
    events = Event({{"id", id}, {"value", paths::Get(db, path)}});
    // A value cannot be cut short like a feed. Throwing here, before the registration below,
    // leaves no watch behind.
    if (events.size() > budget.bytes) throw Refusal(413, "The stream cannot start with that much.");
    budget.bytes -= events.size();
  }
  // If the path is watched already, its entry and its older `last_key` stay, so the earlier
  // readers miss nothing and the new one may hear a child twice.
  watched_.try_emplace(path.text(), Watched{is_feed, last_key}).first->second.uids.emplace(ticket, uid);
  paths_[ticket].push_back(path.text());
  return events;
}

void Listeners::Close(Ticket ticket) {
  // Tickets that never opened a stream come here too, and find nothing to remove.
  if (auto owner = owners_.extract(ticket)) {
    auto streams = streams_.find(owner.mapped());
    std::erase(streams->second, ticket);
    if (streams->second.empty()) streams_.erase(streams);
  }
  auto stream = paths_.extract(ticket);
  if (!stream) return;
  for (const std::string& path : stream.mapped()) {
    auto entry = watched_.find(path);
    // A stream may have watched one path twice, and the first pass may have erased the entry.
    if (entry == watched_.end()) continue;
    entry->second.uids.erase(ticket);
    if (entry->second.uids.empty()) watched_.erase(entry);
  }
}

void Listeners::Publish(Database& db, const Changes& changes, std::vector<Reply>& replies) {
  if (changes.everything) {
    for (auto& [path, watched] : watched_) Refresh(db, path, watched, replies);
    return;
  }
  // A change shows at its own path, at those above it and at those below it.
  std::set<std::string> stale;
  // A change at "users/7/gold" marks itself, "users/7", "users" and whatever is watched below
  // "users/7/gold/". The slash in the prefix keeps "users/70" out of a change at "users/7". The
  // set makes each path refresh once, however many changes touch it.
  for (const std::string& path : changes.paths) {
    stale.insert(path);
    for (size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at + 1))
      stale.insert(path.substr(0, at));
    std::string prefix = path + '/';
    for (auto below = watched_.lower_bound(prefix); below != watched_.end() && below->first.starts_with(prefix);
         ++below) {
      stale.insert(below->first);
    }
  }
  for (const std::string& path : stale) {
    if (auto entry = watched_.find(path); entry != watched_.end()) Refresh(db, path, entry->second, replies);
  }
}

void Listeners::Refresh(Database& db, const std::string& path, Watched& watched, std::vector<Reply>& replies) {
  auto publish = [&](const Json& value, std::string event) {
    // All readers share one text of the event; only the list of tickets differs by topic.
    Reply reply{.events = std::make_shared<std::string>(std::move(event))};
    for (const auto& [ticket, uid] : watched.uids) {
      if (IsFor(db, uid, path, value)) reply.to.push_back(ticket);
    }
    replies.push_back(std::move(reply));
  };
  if (!watched.is_feed) {
    Json value = paths::Get(db, Path(path));
    return publish(value, Event({{"path", path}, {"value", value}}));
  }
  for (const nodes::Child& child : nodes::Latest(db, path, watched.last_key, paths::kFeedLength)) {
    Json value = Json::Parse(child.json);
    publish(value, Event({{"path", path}, {"key", child.key}, {"value", value}}));
    // Moves on even if the child was for none of the readers, so that the next refresh starts
    // after it.
    watched.last_key = child.key;
  }
}

}  // namespace server
