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

  /// A way to sign in with an e-mail address.
  struct EmailLogin {
    std::string uid;
    std::string password_hash;
  };

  /// Each gives the user id.
  std::string Create();
  /// Null for a secret that no device has used yet.
  std::optional<std::string> DeviceUser(const std::string& secret);
  /// Makes an account for a secret that `DeviceUser` does not know.
  std::string AddDevice(const std::string& secret);
  /// Makes the account if the address is new. The password is hashed here: for operators and the game's own backend.
  std::string SetPassword(const std::string& email, const std::string& password);
  /// The same with a password that `HashPassword` has hashed.
  std::string SetPasswordHash(const std::string& email, const std::string& hash);
  std::optional<EmailLogin> FindEmail(const std::string& email);

  /// Refuse an address that cannot be one and a password that is too short.
  static void CheckEmail(const std::string& email);
  static void CheckPassword(const std::string& password);
  /// Checks the password too. Slow on purpose, and safe on any thread; empty if there was no memory for it.
  static std::string HashPassword(const std::string& password);
  static bool IsPassword(const std::string& hash, const std::string& password);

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
