/*
 * Runs one operator command directly on the database, without the service. Commands that only
 * read, and the making of a token, return early; the rest run in one transaction, so that an
 * exception from a check or from the store undoes the whole command. Values are checked before
 * they are written.
 */
#include "server/service/operator_commands.h"

#include "foundation/shipped_tables.h"
#include "platform/clock.h"
#include "server/service/remote_config.h"
#include "server/store/paths.h"
#include "server/store/players.h"

namespace server {
namespace {

/// A mistyped user id would be a mail or a ban that silently reaches nobody.
void CheckPlayer(Accounts& accounts, const Path& path) {
  bool names_player =
      path.root() == "mails" || path.root() == "mutes" || path.root() == "black" || path.root() == "users";
  // A path of one part, such as "mails", names no player and passes.
  if (names_player && path.depth() >= 2 && !accounts.Exists(path[1])) {
    throw std::runtime_error("No player has the user id " + path[1] + ".");
  }
}

/// The game cannot start on one of these values if it is malformed.
void CheckConfig(const std::string& key, const std::string& value) {
  // Other keys are stored unchecked. Text that is not JSON at all already fails in `Parse`.
  if (key == "min_ver" && !Json::Parse(value).IsNumber()) throw std::runtime_error("min_ver is a decimal number.");
  if ((key == "define" || key == kTablesKey) && !Json::Parse(value).IsObject()) {
    throw std::runtime_error(key + " is a JSON object.");
  }
}

}  // namespace

std::string RunOperatorCommand(const ServiceOptions& options, std::span<const std::string> words) {
  // Reads `words[0]`, so there must be at least one word. The count must match exactly: "set" with
  // 2 arguments needs 3 words.
  auto is = [&](std::string_view command, size_t arguments) {
    return words[0] == command && words.size() == 1 + arguments;
  };
  Database db(options.database);
  std::mt19937_64 random(std::random_device{}());
  Accounts accounts(db, random);
  int64_t now = DateTime::UtcNow().ToEpochMs();

  if (is("get", 1)) return paths::Get(db, Path(words[1])).Write(true);
  if (is("config", 1)) {
    // Shows what the game would get, so a key that was never set gives its shipped value, and an
    // unknown one an empty text.
    Json value = RemoteConfig(db, ShippedTables(options.asset_dir))[words[1]];
    return value.IsNull() ? "" : value.AsString();
  }
  if (is("token", 1)) {
    // The path is built only to borrow the check that the player exists.
    CheckPlayer(accounts, Path("users/" + words[1]));
    return accounts.MakeToken(Accounts::TokenKind::Refresh, words[1], now);
  }

  std::string answer;
  // The work may run more than once, so it assigns `answer` anew and leaves `words` alone.
  db.Transact([&] {
    if (is("set", 2) || is("push", 2) || is("remove", 1)) {
      Path path(words[1]);
      CheckPlayer(accounts, path);
      // The value is read as JSON, so a text needs its quotes. "remove" has no value and sets
      // null.
      Json value = words.size() > 2 ? Json::Parse(words[2]) : Json();
      if (words[0] == "push") {
        answer = paths::Push(db, path, value);
      } else {
        paths::Set(db, path, value, now);
      }
    } else if (is("config", 2)) {
      CheckConfig(words[1], words[2]);
      // Stored as the text that was typed, not as the parsed JSON, because the config is an object
      // of texts.
      paths::Set(db, Path("config/" + words[1]), words[2], now);
    } else if (is("notify", 1) || is("notify", 2)) {
      // Listeners pass a push message on by its topic, so this one reaches the players who follow
      // `kGameTopic`.
      paths::Push(
          db, Path("push"),
          Json::Object(
              {{"topic", players::kGameTopic}, {"from", words[1]}, {"text", words.size() > 2 ? words[2] : ""}}));
    } else if (is("account", 2)) {
      answer = accounts.SetPassword(words[1], words[2]);
    } else {
      throw std::runtime_error("Unknown command, or the wrong number of arguments. Try --help.");
    }
  });
  return answer;
}

}  // namespace server
