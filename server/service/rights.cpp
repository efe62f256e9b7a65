/*
 * Decides from the shape of a path and the caller's user id alone, without reading the store. The
 * functions only answer yes or no; `Require` turns a no into a refusal.
 */
#include "server/service/rights.h"

#include <algorithm>

#include "server/refusal.h"

namespace server::rights {
namespace {

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsOwn(const std::string& uid, const Path& path, std::initializer_list<std::string_view> roots) {
  // The depth comes first, since a path of one part has no `path[1]`. Anything deeper below the
  // player's own node counts as his too.
  return path.depth() >= 2 && path[1] == uid && IsAmong(path.root(), roots);
}

}  // namespace

bool IsChatRoom(const Path& path) {
  return path.Is("chat", 2) && IsAmong(path[1], {"global", "English", "Korean", "Japanese"});
}

bool MayRead(const std::string& uid, const Path& path) {
  // Whatever may be listened to as a value may also be read; chat rooms and "push" are not among
  // these.
  return MayListenToValue(uid, path) || IsOwn(uid, path, {"ranks", "ranks_mmr"}) || path.text() == "meta/meta";
}

bool MaySet(const std::string& uid, const Path& path) { return IsOwn(uid, path, {"users"}); }

bool MayRemove(const std::string& uid, const Path& path) { return IsOwn(uid, path, {"mails"}); }

bool MayListenToValue(const std::string& uid, const Path& path) {
  return IsOwn(uid, path, {"mails", "mutes", "black", "users"});
}

bool MayListenToChildren(const Path& path) { return IsChatRoom(path) || path.text() == "push"; }

void Require(bool allowed) {
  if (!allowed) throw Refusal(403, "You are not allowed to do that.");
}

}  // namespace server::rights
