#pragma once

#include <optional>
#include <random>
#include <span>
#include <string>

#include "server/service/limits.h"
#include "server/service/request.h"
#include "server/store/accounts.h"
#include "server/store/database.h"

namespace server {

struct Call;

/// A password to hash or to check, which takes too long for the service's thread. The answer waits for it.
struct PasswordWork {
  std::string password;
  /// The hash to check the password against; empty for a new hash.
  std::string hash;
  /// Gives the body of the answer on the service's thread, within a transaction if the function writes. `outcome` is
  /// the new hash, empty if none could be made, or else "1" if the password matched and empty if not.
  std::string (*finish)(Call&, const std::string& outcome);
};

/// What a function of the service works with.
struct Call {
  Database& db;
  Accounts& accounts;
  Limits& limits;
  std::mt19937_64& random;
  const std::string& shipped_tables;

  const Request& request;
  Form form;
  /// Whom the token names; empty in a public function.
  std::string uid;
  /// Set by a function whose answer waits for a password; it then returns nothing.
  std::optional<PasswordWork> password_work = {};
};

/// Counts an action of the caller both by his user id and by his address, since accounts cost nothing; or neither, if
/// either has had enough.
inline bool AllowEach(RateLimit& by_player, RateLimit& by_address, const Call& call) {
  std::string address = HostOf(call.request.address);
  int64_t now = call.request.now;
  if (!by_player.Allows(call.uid, now) || (!address.empty() && !by_address.Allows(address, now))) return false;
  Count(call.limits, by_player, call.uid, now);
  if (!address.empty()) Count(call.limits, by_address, address, now);
  return true;
}

struct Function {
  enum Traits { kReads = 0, kWrites = 1, kPublic = 2 };

  std::string_view name;
  int traits;
  /// Gives the body of the answer, or throws a `Refusal`.
  std::string (*run)(Call&);
};

std::span<const Function> SignInFunctions();
std::span<const Function> UserFunctions();
std::span<const Function> DataFunctions();

}  // namespace server
