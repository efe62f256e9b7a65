#pragma once

#include <random>
#include <span>
#include <string>

#include "server/service/rate_limit.h"
#include "server/service/request.h"
#include "server/store/accounts.h"
#include "server/store/database.h"

namespace server {

struct Limits {
  RateLimit sign_ins_by_address{30, 2000};
  RateLimit sign_ins_by_email{10, 60'000};
  /// A little more than the game's own flood control lets through.
  RateLimit chat_lines{6, 1500};
  RateLimit reports{120, 500};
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
};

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
