/*
 * Checks paths and carries each read or write to the part of the store that holds it. Players,
 * nicknames, ranks, counters and leaderboards have branches of their own, while other paths must
 * fit a row of `kTrees` and then go to the `nodes` functions. `Set` splits an object given above
 * the value level and calls itself for each member, so the same checks meet every value. Mailbox
 * limits hold only if the caller keeps one transaction open from the lock to the write.
 */
#include "server/store/paths.h"

#include <algorithm>

#include "platform/utf8.h"
#include "server/refusal.h"
#include "server/store/ladder.h"
#include "server/store/nodes.h"
#include "server/store/players.h"

namespace server {

// `steps_` is split from the member `text_`, not from the moved parameter, so `text_` has to stay
// declared first in the class.
Path::Path(std::string text) : text_(std::move(text)), steps_(Utf8::Split(text_, '/')) {
  // Counts bytes, not letters: a name in a script of three bytes a letter uses up the limit three
  // times as fast.
  constexpr size_t kMaxBytes = 200;
  // The letter is taken as unsigned, because the bytes of a non-ASCII letter could be negative as
  // plain `char` and would pass for control characters.
  bool has_control = std::any_of(text_.begin(), text_.end(), [](unsigned char letter) { return letter < ' '; });
  if (text_.size() > kMaxBytes || has_control || !Utf8::IsValid(text_) ||
      std::count(steps_.begin(), steps_.end(), "")) {
    throw Refusal(400, "That is not a path.");
  }
}

namespace paths {
namespace {

/// A tree of stored values.
struct Tree {
  std::string_view root;
  size_t depth;                 ///< The number of steps in the path of a value.
  std::optional<int64_t> keep;  ///< Set for a feed, whose keys are all made by pushing.
};

// Depth counts the root too: "mails/u1/k" has 3 steps. A row without `keep` is no feed, and its
// values are set by key.
constexpr Tree kTrees[] = {{"mails", 3},
                           {"mutes", 2},
                           {"black", 2},
                           {"config", 2},
                           {"backups", 2},
                           {"chat", 3, kFeedLength},
                           {"push", 2, kFeedLength},
                           {"log", 2, kLogLength}};

// Accepts a value's own path and the shorter ones above it: "mails/u1" fits the depth of 3, but
// "mails/u1/k/x" has 4 steps and is refused.
const Tree& TreeOf(const Path& path) {
  for (const Tree& tree : kTrees) {
    if (tree.root == path.root() && path.depth() <= tree.depth) return tree;
  }
  throw Refusal(404, "There is no such place: " + path.text());
}

[[noreturn]] void ThrowFullMailbox() {
  throw Refusal(409, "That mailbox is full: it holds " + std::to_string(kMailboxSize) + " mails.");
}

/// Held until the transaction ends, so that two servers that add to one mailbox at once count each other's mail.
void LockMailbox(Database& db, const std::string& owner) { db.LockInOrder(players::PlayerLock(owner)); }

/// A mail set by its key is new unless it replaces one.
void RequireRoomForMail(Database& db, const Path& mail) {
  // Needs a path of full depth, since `mail[1]` is the mailbox's owner.
  std::string box = "mails/" + mail[1];
  LockMailbox(db, mail[1]);
  // The lock comes before the count, or two writers could both see 99 mails and both add one. At
  // 100, only a key that is already there may still be written.
  if (nodes::CountChildren(db, box) >= kMailboxSize && nodes::Get(db, mail.text()).IsNull()) ThrowFullMailbox();
}

template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

}  // namespace

Json Get(Database& db, const Path& path) {
  // Records are kept as text, so a missing one is read as the JSON word null.
  if (path.Is("users", 2)) return Json::Parse(players::Load(db, path[1]).value_or("null"));
  if (path.Is("nicks", 2)) return OrNull(players::NickOwner(db, path[1]));
  if (path.Is("ranks", 2)) return OrNull(ladder::Rank(db, ladder::kStage, path[1]));
  if (path.Is("ranks_mmr", 2)) return OrNull(ladder::Rank(db, ladder::kRating, path[1]));
  if (path.Is("counters", 2)) return OrNull(db.Number("SELECT value FROM counters WHERE name = :name", {path[1]}));
  if (path.text() == "meta/meta") {
    return Json::Object({{"leaderboard", ladder::Leaderboard(db, ladder::kStage)},
                         {"ranks_mmr", ladder::Leaderboard(db, ladder::kRating)}});
  }
  // Called only for its refusal of unknown roots and of paths that are too deep.
  TreeOf(path);
  return nodes::Get(db, path.text());
}

void Set(Database& db, const Path& path, const Json& value, int64_t now) {
  if (path.Is("users", 2)) {
    if (value.IsNull()) return players::Erase(db, path[1]);
    return players::Save(db, path[1], players::CheckedRecord(path[1], value.Write()), now);
  }
  const Tree& tree = TreeOf(path);
  // `ApplyBan` below runs for one player's path. A change to the whole list would drop bans
  // without putting those players back on the boards.
  if (path.Is("black", 1)) throw Refusal(400, "Bans are set and lifted one player at a time.");
  if (value.IsNull()) {
    nodes::Remove(db, path.text());
  } else if (tree.keep) {
    throw Refusal(400, "Entries are added there by pushing.");
  } else if (path.depth() == tree.depth) {
    if (tree.root == "mails") RequireRoomForMail(db, path);
    nodes::Put(db, path.text(), value);
  } else {
    // Above the value level the object replaces all that was there: setting "mails/u1" to members
    // a and b clears the mailbox, then sets "mails/u1/a" and "mails/u1/b".
    if (!value.IsObject()) throw Refusal(400, "That place holds an object of entries.");
    // Checked before the old mails are removed; the removal then leaves room for as many as 100
    // new ones.
    if (tree.root == "mails" && path.depth() == 2 && value.Size() > static_cast<size_t>(kMailboxSize)) {
      throw Refusal(400, "A mailbox holds " + std::to_string(kMailboxSize) + " mails at most.");
    }
    nodes::Remove(db, path.text());
    for (const auto& [key, member] : value.Members()) Set(db, Path(path.text() + '/' + key), member, now);
  }
  // Has to follow the write or removal, because `ApplyBan` reads the stored ban to decide whether
  // the player belongs on the boards.
  if (path.Is("black", 2)) players::ApplyBan(db, path[1], now);
}

std::string Push(Database& db, const Path& path, const Json& value) {
  const Tree& tree = TreeOf(path);
  // The path names the parent, one step short of a value: "chat/room" takes a push, "chat" does
  // not.
  if (path.depth() + 1 != tree.depth || !(tree.keep || tree.root == "mails")) {
    throw Refusal(400, "Nothing can be pushed there.");
  }
  if (!value.IsObject()) throw Refusal(400, "An entry is a JSON object.");
  if (tree.root == "mails") {
    LockMailbox(db, path[1]);
    // A push always adds, so a full mailbox refuses it, whereas a feed drops its oldest entries
    // through `keep`.
    if (nodes::CountChildren(db, path.text()) >= kMailboxSize) ThrowFullMailbox();
  }
  return nodes::Append(db, path.text(), value, tree.keep);
}

}  // namespace paths
}  // namespace server
