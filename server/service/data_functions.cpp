/*
 * Holds the functions for reading and writing the database by path, for chat, and for following
 * push topics. `kFunctions` gives each its request name and its traits, and `DataFunctions` hands
 * out that table. Each function takes its arguments from `call.form`, checks them and the caller's
 * rights, and only then touches the data, because a `Refusal` must come before any write.
 */
#include <cstdlib>

#include "platform/utf8.h"
#include "server/refusal.h"
#include "server/service/call.h"
#include "server/service/remote_config.h"
#include "server/service/rights.h"
#include "server/store/nodes.h"
#include "server/store/paths.h"
#include "server/store/plain_text.h"
#include "server/store/players.h"

namespace server {
namespace {

constexpr int kMaxLineLength = 120;

std::string Ping(Call& call) {
  // Goes to the database, so that "OK" also says that it answers queries.
  call.db.Text("SELECT 1");
  return "OK";
}

std::string FetchConfig(Call& call) { return RemoteConfig(call.db, call.shipped_tables).Write(); }

std::string Get(Call& call) {
  Path path(call.form.Text("path"));
  rights::Require(rights::MayRead(call.uid, path));
  return paths::Get(call.db, path).Write();
}

std::string Set(Call& call) {
  Path path(call.form.Text("path"));
  rights::Require(rights::MaySet(call.uid, path));
  paths::Set(call.db, path, players::CheckedRecord(call.uid, call.form.Text("value")), call.request.now);
  return "OK";
}

std::string Remove(Call& call) {
  Path path(call.form.Text("path"));
  rights::Require(rights::MayRemove(call.uid, path));
  // Removing is setting to null, with the same time stamp as any other write.
  paths::Set(call.db, path, nullptr, call.request.now);
  return "OK";
}

/// A mute is the time of its end, as a number or as text.
bool IsMuted(Call& call) {
  Json mute = nodes::Get(call.db, "mutes/" + call.uid);
  // A mute that ends exactly now is over. Text that does not start with a number reads as 0, which
  // is long past, and a value of any other type mutes nobody.
  if (mute.IsNumber()) return mute.AsDouble() > static_cast<double>(call.request.now);
  return mute.IsString() && std::strtoll(mute.AsString().c_str(), nullptr, 10) > call.request.now;
}

/// All that a player can push is a chat line.
std::string Push(Call& call) {
  Path room(call.form.Text("path"));
  rights::Require(rights::IsChatRoom(room));
  Json sent = Json::Parse(call.form.Text("value"));
  RequirePlainJson(sent);
  const std::string& nick = sent["n"].AsString();
  // A player speaks under his own user id or under a nick that he owns, so he cannot pose as
  // someone else.
  rights::Require(nick == call.uid || players::NickOwner(call.db, nick) == call.uid);
  rights::Require(sent["t"].IsNull() || sent["t"] == "");

  std::string_view text = Utf8::Trim(sent["m"].AsString());
  if (text.empty() || Utf8::Length(text) > kMaxLineLength) throw Refusal(400, "The message is empty or too long.");
  if (text.find("</") != std::string_view::npos) throw Refusal(400, "The message contains impossible characters.");
  // The line is built anew from the checked fields, so any other keys that the client sent are not
  // stored.
  Json line = Json::Object({{"n", nick}, {"m", text}});
  // A negative number becomes 0.
  if (!sent["h"].IsNull()) line.Set("h", std::max(sent["h"].AsInt(), 0));

  if (IsMuted(call) || players::IsBanned(call.db, call.uid)) throw Refusal(403, "You cannot chat at the moment.");
  // Comes after the other checks because it counts the line: a message refused for its text or for
  // a mute uses up none of the allowance.
  if (!AllowEach(call.limits.chat_lines, call.limits.chat_lines_by_address, call)) {
    throw Refusal(429, "You are sending too fast.");
  }
  return paths::Push(call.db, room, line);
}

std::string FollowTopic(Call& call) {
  const std::string& topic = call.form.Text("topic");
  // Checked before marking, so that players cannot fill the store with marks for made-up topics.
  if (topic != players::kGameTopic) throw Refusal(404, "There is no such topic.");
  if (call.form.Integer("follow")) {
    players::Mark(call.db, call.uid, players::TopicMark(topic));
  } else {
    players::Unmark(call.db, call.uid, players::TopicMark(topic));
  }
  return "OK";
}

constexpr Function kFunctions[] = {
    {"ping", Function::kPublic, Ping},
    {"config", Function::kPublic, FetchConfig},
    {"db-get", Function::kReads, Get},
    {"db-set", Function::kWrites, Set},
    {"db-remove", Function::kWrites, Remove},
    {"db-push", Function::kWrites, Push},
    {"push-topic", Function::kWrites, FollowTopic},
};

}  // namespace

std::span<const Function> DataFunctions() { return kFunctions; }

}  // namespace server
