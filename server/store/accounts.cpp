/*
 * Keeps the accounts, the logins that lead to them and the tokens that prove a sign-in. A login is
 * a row named "device:" plus a hash of the secret, or "email:" plus the address in lower case, and
 * it points to a uid. Tokens are not stored: each carries its uid and expiry, signed with a key
 * that the constructor reads from the database, so checking one needs no query.
 */
#include "server/store/accounts.h"

#include <sodium.h>

#include <array>

#include "platform/utf8.h"
#include "server/refusal.h"
#include "server/store/players.h"

namespace server {
namespace {

constexpr size_t kMinSecretBytes = 32;
constexpr size_t kMinPasswordBytes = 6;
constexpr size_t kMaxEmailBytes = 254;
// The passes and the memory, 19 MiB, set the cost of each hash. The hash text records both, so
// older hashes still verify after a change here.
constexpr unsigned kPasswordPasses = 2;
constexpr size_t kPasswordMemory = 19 << 20;

using Digest = std::array<unsigned char, 32>;

const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Hex(const Digest& digest) {
  // Two digits for each byte, 64 in all, and one more place for the closing zero that
  // `sodium_bin2hex` writes.
  char text[2 * sizeof digest + 1];
  return sodium_bin2hex(text, sizeof text, digest.data(), digest.size());
}

/// With a key, the hash is a signature.
std::string Hash(const std::string& text, const std::string& key = {}) {
  Digest digest;
  // The library takes keys of at most 64 bytes; the signing key made below, 32 bytes as hex text,
  // just fits.
  crypto_generichash(digest.data(), digest.size(), Bytes(text), text.size(), Bytes(key), key.size());
  return Hex(digest);
}

// Makes the row name for an address and refuses a malformed one, so each method that comes through
// here can throw a 400.
std::string LoginOf(const std::string& email) {
  if (email.size() > kMaxEmailBytes || email.find('@') == std::string::npos) {
    throw Refusal(400, "That is not an e-mail address.");
  }
  return "email:" + Utf8::ToLower(email);
}

}  // namespace

Accounts::Accounts(Database& db, std::mt19937_64& random) : db_(db), random_(random) {
  // Must come before the other library calls. A repeated call returns 1, which is no failure.
  if (sodium_init() < 0) throw std::runtime_error("the system has no source of randomness");
  Digest fresh;
  randombytes_buf(fresh.data(), fresh.size());
  db_.Transact([&] {
    // A key that is already there stays and the fresh one is dropped; hence the read that follows.
    // Replacing it would void each token signed before.
    db_.Run("INSERT INTO signing_key VALUES (1, :secret) ON CONFLICT DO NOTHING", {Hex(fresh)});
    signing_key_ = *db_.Text("SELECT secret FROM signing_key");
  });
}

std::string Accounts::Create() {
  // The id is also the player's first nickname: short enough to show, and with a hyphen so that nobody can choose it.
  constexpr std::string_view kLetters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  // Seven of 32 letters give about 34 billion ids. Draws again while the id is taken, which also
  // gets past the ids that a fixed seed repeats.
  std::string uid;
  do {
    uid = "Hero-";
    for (int i = 0; i < 7; ++i) uid += kLetters[random_() % kLetters.size()];
  } while (Exists(uid));
  db_.Run("INSERT INTO accounts VALUES (:uid)", {uid});
  players::Mark(db_, uid, players::TopicMark(players::kGameTopic));
  return uid;
}

// The table holds only the secret's hash, so the lookup hashes the given one in the same way.
std::optional<std::string> Accounts::DeviceUser(const std::string& secret) {
  if (secret.size() < kMinSecretBytes) throw Refusal(400, "This device's secret is damaged.");
  return db_.Text("SELECT uid FROM logins WHERE name = :name", {"device:" + Hash(secret)});
}

// Call `DeviceUser` first: it checks the length, and this insert has no rule for a name that
// already exists.
std::string Accounts::AddDevice(const std::string& secret) {
  std::string uid = Create();
  db_.Run("INSERT INTO logins VALUES (:name, :uid, '')", {"device:" + Hash(secret), uid});
  return uid;
}

std::optional<Accounts::EmailLogin> Accounts::FindEmail(const std::string& email) {
  auto rows = db_.Select(2, "SELECT uid, password_hash FROM logins WHERE name = :name", {LoginOf(email)});
  if (rows.empty()) return std::nullopt;
  return EmailLogin{rows[0][0], rows[0][1]};
}

// Hashes on the calling thread, unlike the sign-in requests. The address is checked first, so a
// malformed one costs no hashing.
std::string Accounts::SetPassword(const std::string& email, const std::string& password) {
  CheckEmail(email);
  std::string hash = HashPassword(password);
  if (hash.empty()) throw Refusal(503, "The server is busy. Please try again.");
  return SetPasswordHash(email, hash);
}

// A known address keeps its uid and gets the new hash; an unknown one gets a new account. A caller
// that means only to create must ask `HasEmail` first, or it replaces an existing password.
std::string Accounts::SetPasswordHash(const std::string& email, const std::string& hash) {
  std::string login = LoginOf(email);
  std::optional<std::string> known = db_.Text("SELECT uid FROM logins WHERE name = :name", {login});
  std::string uid = known ? *known : Create();
  db_.Run(
      "INSERT INTO logins VALUES (:name, :uid, :hash)"
      " ON CONFLICT (name) DO UPDATE SET password_hash = excluded.password_hash",
      {login, uid, hash});
  return uid;
}

void Accounts::CheckEmail(const std::string& email) { LoginOf(email); }

void Accounts::CheckPassword(const std::string& password) {
  if (password.size() < kMinPasswordBytes) throw Refusal(400, "A password needs at least six characters.");
}

// Empty when the library fails, as when it cannot get the memory. The text includes a random salt,
// so hashing one password twice gives different results; compare with `IsPassword`.
std::string Accounts::HashPassword(const std::string& password) {
  CheckPassword(password);
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), kPasswordPasses, kPasswordMemory) != 0) return {};
  return hash;
}

bool Accounts::IsPassword(const std::string& hash, const std::string& password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool Accounts::HasEmail(const std::string& email) {
  return db_.Text("SELECT uid FROM logins WHERE name = :name", {LoginOf(email)}).has_value();
}

bool Accounts::Exists(const std::string& uid) {
  return db_.Text("SELECT uid FROM accounts WHERE uid = :uid", {uid}).has_value();
}

// The kind is signed but does not appear in the token, so a token of one kind does not verify as
// the other.
std::string Accounts::Signed(TokenKind kind, const std::string& claim) const {
  return claim + '.' + Hash((kind == TokenKind::Id ? "id:" : "refresh:") + claim, signing_key_);
}

// With a lifetime of 3600 seconds and `now` at 5000, "Hero-2345678" gives the claim
// "Hero-2345678.3605000", and the signature follows after another dot.
std::string Accounts::MakeToken(TokenKind kind, const std::string& uid, int64_t now) const {
  int64_t seconds = kind == TokenKind::Id ? kIdTokenSeconds : kRefreshTokenSeconds;
  return Signed(kind, uid + '.' + std::to_string(now + seconds * 1000));
}

std::optional<std::string> Accounts::Verify(TokenKind kind, const std::string& token, int64_t now) const {
  std::vector<std::string> pieces = Utf8::Split(token, '.');
  // Uid, expiry and signature; this relies on a uid having no dot.
  if (pieces.size() != 3) return std::nullopt;
  std::string genuine = Signed(kind, pieces[0] + '.' + pieces[1]);
  // Signs the claim anew and compares in constant time. The sizes must match first, since the
  // comparison reads equally many bytes from both.
  if (genuine.size() != token.size() || sodium_memcmp(genuine.data(), token.data(), token.size()) != 0) {
    return std::nullopt;
  }
  // Parsed only after the signature matched, so this is a number that `MakeToken` wrote; other
  // text could make `stoll` throw. A token ends at the very millisecond it names.
  if (std::stoll(pieces[1]) <= now) return std::nullopt;
  return pieces[0];
}

}  // namespace server
