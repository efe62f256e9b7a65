#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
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
  using std::runtime_error::runtime_error;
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

  /// Runs `work` as the only writer among all who share the store. When this returns the writes are on disk; when it
  /// throws they are undone.
  void Transact(const std::function<void()>& work);

  /// Tells listeners, here and in other processes, of a change at `path` once the transaction is through.
  void Touch(std::string path) { touched_.insert(std::move(path)); }
  /// What has changed since the last call, whoever wrote it.
  Changes TakeChanges();

 private:
  struct Connection;

  void MakeTables();
  /// Stores that were made before nicknames had keys get them.
  void AddNickKeys();
  void AnnounceTouched();

  std::unique_ptr<Connection> connection_;
  bool is_postgres_;
  std::set<std::string> touched_;
  Changes changes_;
  int64_t data_version_ = 0;
};

}  // namespace server
