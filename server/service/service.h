#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/service/call.h"
#include "server/service/job.h"
#include "server/service/listeners.h"
#include "server/service/password_hasher.h"

namespace server {

struct ServiceOptions {
  std::string database;
  std::string asset_dir;
  /// Fixes the user ids and the choice of opponents; never a secret.
  std::optional<uint64_t> seed;
  /// An account to make on opening, if both are given.
  std::string test_email;
  std::string test_password;
  /// Hears why the database failed, on the service's thread; once for each outage.
  std::function<void(const std::string&)> on_failure;
  /// For a store of one player's own: keeps rolling copies of its file, and mends it from them when SQLite finds it
  /// damaged, at opening or at any statement.
  bool keeps_copies = false;
  /// Hears, on the service's thread, what the player is to be told once: that his store was mended.
  std::function<void(const std::string&)> on_mended;
  Limits limits;
  /// Threads that hash passwords. With none, the service's own thread does, as for a single player.
  int password_threads = 0;
  /// Runs on a hashing thread when a password is done, to have `Process` called soon.
  std::function<void()> on_password_done;
};

/// The backend itself: requests in, replies out. For one thread at a time. It opens its database when first needed,
/// and again after a failure, answering 503 meanwhile.
class Service {
 public:
  explicit Service(ServiceOptions options);
  /// Takes a last copy of what was written since the one before.
  ~Service();

  /// Serves the jobs in order and adds the events that are due, so it is also worth calling with none. The jobs share
  /// one write to the disk, which is done before this returns. A sign-in that waits for its password is answered by a
  /// later call, when the password is done.
  std::vector<Reply> Process(std::span<const Job> jobs);

 private:
  struct Store {
    Store(const std::string& location, std::mt19937_64& random) : db(location), accounts(db, random) {}

    Database db;
    Accounts accounts;
  };

  void Open();
  void Fail(const std::exception& error);
  /// Sets the damaged store aside and puts its newest good copy in its place. False when it cannot.
  bool Mend(const DamagedStore& damage);
  void TakeCopy();
  /// A batch that found the store damaged is served again, once, on the mended store, so that no save is lost.
  void ServeTogether(std::span<const Job> jobs, std::vector<Reply>& replies, bool is_again = false);
  /// A job whose answer waits for a password, and what is to be done with the outcome.
  struct Waiting {
    Job job;
    std::string (*finish)(Call&, const std::string& outcome);
    std::string outcome;
  };

  /// Nothing for a job that waits for a password.
  std::optional<Reply> Serve(const Job& job);
  std::optional<Reply> Defer(const Job& job, Call& call);
  std::vector<Job> TakeHashed();
  std::string Caller(const Request& request) const;

  ServiceOptions options_;
  std::mt19937_64 random_;
  std::string shipped_tables_;
  std::unique_ptr<Store> store_;
  /// Changes may have gone unheard while the database was closed.
  bool missed_changes_ = false;
  /// The game's wall clock at the newest request, and when the newest copy was taken; milliseconds since 1970.
  int64_t now_ = 0;
  int64_t copied_at_ = 0;
  bool has_writes_since_copy_ = false;
  /// Since the first failure, until a write goes through again: reads may well work while writes fail, as on a full
  /// disk.
  bool is_failing_ = false;
  Limits limits_;
  Listeners listeners_;
  std::unique_ptr<PasswordHasher> hasher_;
  std::unordered_map<Ticket, Waiting> waiting_;
  /// Those of `waiting_` whose passwords are done, while they are served.
  std::unordered_map<Ticket, Waiting> finishing_;
};

}  // namespace server
