#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace server {

/// The database failed. The text never holds a bound value.
struct DatabaseError : std::runtime_error {
  explicit DatabaseError(const std::string& text, bool is_conflict = false)
      : std::runtime_error(text), is_conflict(is_conflict) {}

  /// Another transaction got in the way, and the same work may well go through if it is tried again.
  bool is_conflict;
};

/// SQLite found the store's file damaged: at its check on opening, or when a statement met a broken page.
struct DamagedStore : DatabaseError {
  using DatabaseError::DatabaseError;
};

/// The paths whose values may have changed.
struct Changes {
  bool everything = false;
  std::set<std::string> paths;
};

/// One connection to the store, SQLite or PostgreSQL, for one thread at a time. Statements mark their values as ":name"
/// and get them in that order. Every member may throw `DatabaseError`.
class Database {
 public:
  using Values = std::initializer_list<std::variant<int64_t, std::string>>;
  using Row = std::vector<std::string>;

  /// Opens a file or a "postgresql://" address, and makes the tables that are missing. A file is checked first, and
  /// one that SQLite finds damaged throws `DamagedStore`, as does any later statement that meets damage.
  explicit Database(const std::string& location);
  ~Database();

  /// Rows of `columns` texts each; a null reads as empty.
  std::vector<Row> Select(int columns, const std::string& sql, Values values = {});
  std::optional<std::string> Text(const std::string& sql, Values values = {});
  std::optional<int64_t> Number(const std::string& sql, Values values = {});
  void Run(const std::string& sql, Values values = {}) { Select(0, sql, values); }

  /// Runs `work` in one transaction. When this returns the writes are on disk; when it throws they are undone. On
  /// SQLite it is the only writer. On PostgreSQL it holds only the locks below, so `work` may run more than once: what
  /// it does outside the store must bear repeating.
  void Transact(const std::function<void()>& work);

  /// Holds `key` from now until the transaction ends, waiting while another holds it. For what belongs to one player,
  /// such as his record or a nickname, which two servers seldom touch at once. Take it before reading what it guards.
  void Lock(const std::string& key);
  /// The same for what all players share, such as a feed. These are taken in the order of their keys, so that no two
  /// transactions wait for each other: one that needs a key below one it holds starts over, taking all of them first.
  void LockInOrder(const std::string& key) { InOrder(key, true); }
  /// Keeps the order of `LockInOrder` for a key that the next statement locks by itself, as it changes its row.
  void InOrder(const std::string& key, bool is_advisory = false);
  /// Runs `step` just before the transaction ends, after the steps with lower keys, in the order of `InOrder(key)`. For
  /// shared sums, whose rows are then locked for the shortest time and always in one order.
  void Later(std::string key, std::function<void()> step);
  /// Runs the waiting steps now, for a read that needs them.
  void Settle();

  /// Tells listeners, here and in other processes, of a change at `path` once the transaction is through.
  void Touch(std::string path) { touched_.insert(std::move(path)); }
  /// What has changed since the last call, whoever wrote it.
  Changes TakeChanges();

 private:
  struct Connection;

  void MakeTables();
  void Attempt(const std::function<void()>& work);
  /// Stores that were made before nicknames had keys get them.
  void AddNickKeys();
  void AnnounceTouched();

  std::unique_ptr<Connection> connection_;
  bool is_postgres_;
  std::set<std::string> touched_;
  /// Of the transaction under way.
  std::set<std::string> locks_;
  std::map<std::string, bool> ordered_locks_;
  std::multimap<std::string, std::function<void()>> later_;
  /// Ordered keys to take first, learnt from the attempts that started over, and whether to lock them here.
  std::map<std::string, bool> first_locks_;
  bool may_start_over_ = false;
  bool is_transacting_ = false;
  Changes changes_;
  int64_t data_version_ = 0;
};

}  // namespace server
