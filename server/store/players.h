#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json.h"
#include "server/store/database.h"

/// The players' records and nicknames. A player goes by his user id until he chooses a nickname.
namespace server::players {

inline constexpr size_t kMaxRecordBytes = 128 * 1024;

/// Reads a record that `uid` sent and puts his id into it. Refuses one that the game could not load again.
/// What a transaction holds while it changes his record and scores. A server takes those of all whom it serves at once
/// first, in order, so that two servers that serve the same players do not wait for each other in a ring.
std::string PlayerLock(const std::string& uid);

Json CheckedRecord(const std::string& uid, const std::string& text);
/// Stores a checked record and moves the player on both boards. Refuses a nickname that he may not have.
void Save(Database& db, const std::string& uid, const Json& record, int64_t now);
/// The record's JSON text.
std::optional<std::string> Load(Database& db, const std::string& uid);
void Erase(Database& db, const std::string& uid);

/// Keeps `nick` for the player until he claims another. Refuses one that breaks the rules or is taken.
void ClaimNick(Database& db, const std::string& uid, const std::string& nick);
/// The user id of the player who has saved or claimed `nick`.
std::optional<std::string> NickOwner(Database& db, const std::string& nick);

bool IsBanned(Database& db, const std::string& uid);
/// After a ban was set or lifted: a banned player is on no board, and a pardoned one's record forgets the ban.
void ApplyBan(Database& db, const std::string& uid, int64_t now);

/// Small facts about a player, such as a topic that he follows. `Mark` is false if he had the mark already.
bool Mark(Database& db, const std::string& uid, const std::string& mark);
void Unmark(Database& db, const std::string& uid, const std::string& mark);
bool HasMark(Database& db, const std::string& uid, const std::string& mark);

/// The one topic of push messages, which every new player follows.
inline constexpr char kGameTopic[] = "game";
inline std::string TopicMark(const std::string& topic) { return "topic:" + topic; }

}  // namespace server::players
