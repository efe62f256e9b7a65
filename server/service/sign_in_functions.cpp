/*
 * Turns the ways of signing in into one kind of reply: the player's uid with an id token and a
 * refresh token, written by `Welcome`. The table at the end names the entry points; each reads its
 * form, passes the limits that apply to it and then asks `Accounts` for the uid. The two that take
 * a password work in two steps: the first leaves a `PasswordWork` in the call and returns an empty
 * string, and the function named in that work gives the real reply once the outcome is known.
 */
#include "platform/json.h"
#include "platform/utf8.h"
#include "server/refusal.h"
#include "server/service/call.h"

namespace server {
namespace {

using TokenKind = Accounts::TokenKind;

constexpr char kTooManyAttempts[] = "Too many sign-in attempts. Please wait a minute.";
// Used both for an unknown e-mail address and for a wrong password, so the text does not tell
// which it was.
constexpr char kWrongPassword[] = "The e-mail address or the password is wrong.";

/// The game's own process has no address, and cannot be guessing or farming.
bool IsLocal(const Call& call) { return call.request.address.empty(); }

/// Wrong passwords and tokens are counted by address, after they failed; once there were too many, no more are tried.
void RequireFewFailures(const Call& call) {
  if (!IsLocal(call) &&
      !call.limits.failed_sign_ins_by_address.Allows(HostOf(call.request.address), call.request.now)) {
    throw Refusal(429, kTooManyAttempts);
  }
}

// Returns while the address has failures left, and the caller then throws its own 401. Otherwise
// the 429 from here takes that refusal's place.
void CountFailure(Call& call) {
  if (IsLocal(call) ||
      Count(call.limits, call.limits.failed_sign_ins_by_address, HostOf(call.request.address), call.request.now)) {
    return;
  }
  throw Refusal(429, kTooManyAttempts);
}

/// Refuses a new account if its address, its network or all together have had enough.
void RequireRoomForAccount(const Call& call) {
  if (IsLocal(call)) return;
  const Limits& limits = call.limits;
  const std::string& address = call.request.address;
  int64_t now = call.request.now;
  if (!limits.new_accounts_by_address.Allows(HostOf(address), now) ||
      !limits.new_accounts_by_network.Allows(NetworkOf(address, limits), now) || !limits.new_accounts.Allows("", now)) {
    throw Refusal(429, "Too many new accounts are being made. Please try again later.");
  }
}

// Checks all three limits before it raises any, so a refused account uses up none of them. That
// check is also why the results of `Count` are not looked at below.
void CountNewAccount(Call& call) {
  RequireRoomForAccount(call);
  if (IsLocal(call)) return;
  Limits& limits = call.limits;
  const std::string& address = call.request.address;
  std::string network = NetworkOf(address, limits);
  int64_t now = call.request.now;
  Count(limits, limits.new_accounts_by_address, HostOf(address), now);
  Count(limits, limits.new_accounts_by_network, network, now);
  Count(limits, limits.new_accounts, "", now);
}

// Both tokens run from the request's time; "seconds" is the lifetime of the id token alone.
std::string Welcome(const Call& call, const std::string& uid) {
  return Json::Object({{"uid", uid},
                       {"token", call.accounts.MakeToken(TokenKind::Id, uid, call.request.now)},
                       {"seconds", Accounts::kIdTokenSeconds},
                       {"refresh", call.accounts.MakeToken(TokenKind::Refresh, uid, call.request.now)}})
      .Write();
}

// A known secret signs in without touching the limits on new accounts. For an unknown one the
// count comes first, so that a refusal is thrown before a row is written.
std::string WithDevice(Call& call) {
  const std::string& secret = call.form.Text("secret");
  if (auto uid = call.accounts.DeviceUser(secret)) return Welcome(call, *uid);
  CountNewAccount(call);
  return Welcome(call, call.accounts.AddDevice(secret));
}

// The second step of `WithEmail`; an empty `matches` means that the password was wrong. The login
// is looked up again, since the first step hands on only the hash.
std::string WithCheckedPassword(Call& call, const std::string& matches) {
  std::optional<Accounts::EmailLogin> login = call.accounts.FindEmail(call.form.Text("email"));
  if (matches.empty() || !login) {
    CountFailure(call);
    throw Refusal(401, kWrongPassword);
  }
  return Welcome(call, login->uid);
}

std::string WithEmail(Call& call) {
  RequireFewFailures(call);
  const std::string& email = call.form.Text("email");
  std::optional<Accounts::EmailLogin> login = call.accounts.FindEmail(email);
  if (!login) {
    CountFailure(call);
    throw Refusal(401, kWrongPassword);
  }
  // Counts each try for a known address, right or wrong, before the costly hashing. Lower case
  // makes "Ann@x" and "ann@x" share one count, just as they share one login.
  if (!IsLocal(call) && !Count(call.limits, call.limits.sign_ins_by_email, Utf8::ToLower(email), call.request.now)) {
    throw Refusal(429, kTooManyAttempts);
  }
  call.password_work = PasswordWork{call.form.Text("password"), login->password_hash, WithCheckedPassword};
  return {};
}

// The second step of `WithNewEmail`; an empty `hash` means that hashing failed. The account was
// already counted in the first step, so it is not counted again.
std::string WithNewPassword(Call& call, const std::string& hash) {
  if (hash.empty()) throw Refusal(503, "The server is busy. Please try again.");
  const std::string& email = call.form.Text("email");
  // Another request may have taken the address while the password was hashed.
  if (call.accounts.HasEmail(email)) throw Refusal(409, "That e-mail address already has an account.");
  return Welcome(call, call.accounts.SetPasswordHash(email, hash));
}

// Runs the checks that need no hashing first. Room is asked for before the address is looked up
// but counted only after it, so a taken address costs the caller no new account.
std::string WithNewEmail(Call& call) {
  const std::string& email = call.form.Text("email");
  const std::string& password = call.form.Text("password");
  Accounts::CheckEmail(email);
  Accounts::CheckPassword(password);
  RequireRoomForAccount(call);
  if (call.accounts.HasEmail(email)) throw Refusal(409, "That e-mail address already has an account.");
  CountNewAccount(call);
  call.password_work = PasswordWork{password, "", WithNewPassword};
  return {};
}

// Adds no login row, so the player comes back with the refresh token of this reply.
std::string Anonymously(Call& call) {
  CountNewAccount(call);
  return Welcome(call, call.accounts.Create());
}

/// Takes the refresh token of an earlier sign-in, or one that an operator made.
std::string WithToken(Call& call) {
  // An id token fails here, since its kind is part of what was signed. Success gives a new refresh
  // token too, with a full lifetime.
  if (auto uid = call.accounts.Verify(TokenKind::Refresh, call.form.Text("token"), call.request.now)) {
    return Welcome(call, *uid);
  }
  CountFailure(call);
  throw Refusal(401, "The sign-in token is not valid.");
}

// Those with `kWrites` can add an account; the other two only read the database.
constexpr Function kFunctions[] = {
    {"auth-device", Function::kPublic | Function::kWrites, WithDevice},
    {"auth-email", Function::kPublic, WithEmail},
    {"auth-create", Function::kPublic | Function::kWrites, WithNewEmail},
    {"auth-anonymous", Function::kPublic | Function::kWrites, Anonymously},
    {"auth-token", Function::kPublic, WithToken},
};

}  // namespace

std::span<const Function> SignInFunctions() { return kFunctions; }

}  // namespace server
