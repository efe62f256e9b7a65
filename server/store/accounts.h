#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "server/store/database.h"

namespace server {

/// Who is who: the ways to sign in, of which only hashes are kept, and the signed tokens that stand for a user.
class Accounts {
 public:
  enum class TokenKind { Id, Refresh };

  static constexpr int64_t kIdTokenSeconds = 3600;
  static constexpr int64_t kRefreshTokenSeconds = 30 * 24 * 3600;

  /// `random` picks the user ids, which are public. It and `db` must outlive this. Not inside a transaction.
  Accounts(Database& db, std::mt19937_64& random);

  /// Each gives the user id.
  std::string Create();
  /// An unknown secret gets a new account.
  std::string SignInWithDevice(const std::string& secret);
  std::string SignInWithEmail(const std::string& email, const std::string& password);
  /// Makes the account if the address is new.
  std::string SetPassword(const std::string& email, const std::string& password);

  bool HasEmail(const std::string& email);
  bool Exists(const std::string& uid);

  /// Times are milliseconds since 1970.
  std::string MakeToken(TokenKind kind, const std::string& uid, int64_t now) const;
  /// The user id, if the token is ours, of that kind and not expired.
  std::optional<std::string> Verify(TokenKind kind, const std::string& token, int64_t now) const;

 private:
  std::string Signed(TokenKind kind, const std::string& claim) const;

  Database& db_;
  std::mt19937_64& random_;
  std::string signing_key_;
};

}  // namespace server
