#include "server/store/database.h"

#include <fcntl.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <unistd.h>

#include <unordered_map>
#include <utility>

#include "foundation/nickname.h"
#include "platform/utf8.h"

namespace server {
namespace {

// KEYTEXT is text that sorts byte by byte, as ranges of paths need.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (uid KEYTEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS logins (name KEYTEXT PRIMARY KEY, uid KEYTEXT NOT NULL, password_hash TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS signing_key (id INTEGER PRIMARY KEY, secret TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS players (uid KEYTEXT PRIMARY KEY, nick KEYTEXT NOT NULL UNIQUE, helm BIGINT NOT NULL,"
    " record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS nick_claims (uid KEYTEXT PRIMARY KEY, nick KEYTEXT NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS marks (uid KEYTEXT, mark KEYTEXT, PRIMARY KEY (uid, mark))",
    "CREATE TABLE IF NOT EXISTS scores (uid KEYTEXT, board BIGINT, score BIGINT NOT NULL, seniority BIGINT NOT NULL,"
    " PRIMARY KEY (uid, board))",
    "CREATE INDEX IF NOT EXISTS ladder ON scores (board, score, seniority, uid)",
    "CREATE TABLE IF NOT EXISTS tallies (board BIGINT, score BIGINT, players BIGINT NOT NULL,"
    " PRIMARY KEY (board, score))",
    "CREATE TABLE IF NOT EXISTS nodes (path KEYTEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS counters (name KEYTEXT PRIMARY KEY, value BIGINT NOT NULL)",
};

/// Tables of nicknames, which keep beside each the key that its lookalikes share.
constexpr const char* kNickTables[] = {"players", "nick_claims"};

/// A notification holds less than 8,000 bytes.
constexpr size_t kNotificationSize = 7000;

/// A prepared statement with the places that its values and columns are bound to.
struct Prepared {
  Prepared(soci::session& session, const std::string& sql, size_t columns, Database::Values values)
      : numbers(values.size()), texts(values.size()), row(columns), nulls(columns), statement(session) {
    for (size_t i = 0; i < values.size(); ++i) {
      if (std::holds_alternative<int64_t>(values.begin()[i])) {
        statement.exchange(soci::use(numbers[i]));
      } else {
        statement.exchange(soci::use(texts[i]));
      }
    }
    for (size_t i = 0; i < columns; ++i) statement.exchange(soci::into(row[i], nulls[i]));
    statement.alloc();
    statement.prepare(sql);
    statement.define_and_bind();
  }

  std::vector<Database::Row> Execute(Database::Values values) {
    for (size_t i = 0; i < values.size(); ++i) {
      if (const auto* number = std::get_if<int64_t>(&values.begin()[i])) {
        numbers[i] = *number;
      } else {
        texts[i] = std::get<std::string>(values.begin()[i]);
      }
    }
    std::vector<Database::Row> rows;
    for (bool more = statement.execute(true); more && !row.empty(); more = statement.fetch()) {
      for (size_t i = 0; i < row.size(); ++i) {
        if (nulls[i] == soci::i_null) row[i].clear();
      }
      rows.push_back(row);
    }
    return rows;
  }

  std::vector<long long> numbers;
  std::vector<std::string> texts;
  Database::Row row;
  std::vector<soci::indicator> nulls;
  soci::statement statement;
};

}  // namespace

struct Database::Connection {
  /// Unchecked, because SOCI does not export the type information of its backends.
  [[clang::no_sanitize("vptr")]] PGconn* postgres() {
    return static_cast<soci::postgresql_session_backend*>(session.get_backend())->conn_;
  }
  [[clang::no_sanitize("vptr")]] sqlite_api::sqlite3* sqlite() {
    return static_cast<soci::sqlite3_session_backend*>(session.get_backend())->conn_;
  }

  soci::session session;
  std::unordered_map<std::string, Prepared> prepared;
};

Database::Database(const std::string& location)
    : connection_(std::make_unique<Connection>()),
      is_postgres_(location.starts_with("postgresql://") || location.starts_with("postgres://")) {
  try {
    if (is_postgres_) {
      // SOCI also needs the parameter: it garbles an address that has no "=" in it.
      char joint = location.find('?') == std::string::npos ? '?' : '&';
      connection_->session.open(*soci::factory_postgresql(), location + joint + "connect_timeout=10");
    } else {
      // The file holds the key that signs tokens. One that exists is not opened here: closing it again would drop
      // this process's locks on it.
      if (location != ":memory:") {
        if (int file = open(location.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); file >= 0) close(file);
      }
      connection_->session.open(*soci::factory_sqlite3(), "timeout=5 db=\"" + location + "\"");
    }
  } catch (const soci::soci_error& error) {
    // The address may hold a password.
    throw DatabaseError(Utf8::Replace(error.get_error_message(), location, "..."));
  }
  if (is_postgres_) {
    Run("SET client_min_messages = warning");
    Run("SET client_encoding = 'UTF8'");
    // A server that hangs while writing must not keep the others waiting.
    Run("SET idle_in_transaction_session_timeout = '10s'");
    Run("LISTEN farstride");
  } else {
    // Damage is looked for before anything is written over it. A badly broken file fails the check itself.
    if (std::string verdict = Text("PRAGMA quick_check").value_or(""); verdict != "ok") {
      throw DamagedStore("the store is damaged: " + verdict);
    }
    Text("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
  }
  MakeTables();
  TakeChanges();
}

Database::~Database() = default;

void Database::MakeTables() {
  Transact([&] {
    for (const char* sql : kSchema) Run(Utf8::Replace(sql, "KEYTEXT", is_postgres_ ? "TEXT COLLATE \"C\"" : "TEXT"));
    AddNickKeys();
  });
}

void Database::AddNickKeys() {
  bool has_keys = is_postgres_ ? Text(
                                     "SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()"
                                     " AND table_name = 'players' AND column_name = 'nick_key'")
                                     .has_value()
                               : Text("SELECT 1 FROM pragma_table_info('players') WHERE name = 'nick_key'").has_value();
  for (std::string table : kNickTables) {
    if (!has_keys) {
      Run("ALTER TABLE " + table + " ADD COLUMN nick_key " + (is_postgres_ ? "TEXT COLLATE \"C\"" : "TEXT"));
      // Of names that pass for each other, the first keeps the key; the others keep their names and hold none.
      std::set<std::string> taken;
      for (const Row& row : Select(2, "SELECT uid, nick FROM " + table + " WHERE nick <> uid ORDER BY uid")) {
        std::string key = Nickname::Key(row[1]);
        if (taken.insert(key).second) Run("UPDATE " + table + " SET nick_key = :key WHERE uid = :uid", {key, row[0]});
      }
    }
    Run("CREATE UNIQUE INDEX IF NOT EXISTS " + table + "_by_key ON " + table + " (nick_key)");
  }
}

std::vector<Database::Row> Database::Select(int columns, const std::string& sql, Values values) {
  try {
    auto entry = connection_->prepared.try_emplace(sql, connection_->session, sql, columns, values).first;
    return entry->second.Execute(values);
  } catch (const soci::soci_error& error) {
    if (!is_postgres_) {
      int code = sqlite_api::sqlite3_errcode(connection_->sqlite());
      if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw DamagedStore("the store is damaged: " + error.get_error_message());
      }
    }
    throw DatabaseError(error.get_error_message());
  }
}

std::optional<std::string> Database::Text(const std::string& sql, Values values) {
  std::vector<Row> rows = Select(1, sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows[0][0]);
}

std::optional<int64_t> Database::Number(const std::string& sql, Values values) {
  std::optional<std::string> text = Text(sql, values);
  if (!text || text->empty()) return std::nullopt;
  return std::stoll(*text);
}

void Database::Transact(const std::function<void()>& work) {
  touched_.clear();
  Run(is_postgres_ ? "BEGIN" : "BEGIN IMMEDIATE");
  try {
    if (is_postgres_) Text("SELECT pg_advisory_xact_lock(1)");
    work();
    if (is_postgres_) AnnounceTouched();
    Run("COMMIT");
  } catch (...) {
    try {
      Run("ROLLBACK");
    } catch (const DatabaseError&) {
      // A full disk or a lost connection has ended the transaction already.
    }
    throw;
  }
  changes_.paths.merge(touched_);
}

void Database::AnnounceTouched() {
  std::string paths;
  for (auto path = touched_.begin(); path != touched_.end();) {
    paths += *path++ + '\n';
    if (path == touched_.end() || paths.size() > kNotificationSize) {
      paths.pop_back();
      Text("SELECT pg_notify('farstride', :paths)", {std::exchange(paths, {})});
    }
  }
}

Changes Database::TakeChanges() {
  if (is_postgres_) {
    PGconn* postgres = connection_->postgres();
    if (!PQconsumeInput(postgres)) throw DatabaseError(PQerrorMessage(postgres));
    while (PGnotify* note = PQnotifies(postgres)) {
      if (note->be_pid != PQbackendPID(postgres)) {
        for (std::string& path : Utf8::Split(note->extra, '\n')) changes_.paths.insert(std::move(path));
      }
      PQfreemem(note);
    }
  } else {
    // SQLite tells only that another connection has written. That is an operator, and rare.
    int64_t version = Number("PRAGMA data_version").value_or(0);
    changes_.everything = std::exchange(data_version_, version) != version;
  }
  return std::exchange(changes_, {});
}

}  // namespace server
