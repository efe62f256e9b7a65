#include "platform/json.h"
#include "platform/utf8.h"
#include "server/refusal.h"
#include "server/service/call.h"

namespace server {
namespace {

using TokenKind = Accounts::TokenKind;

void CountAttempt(RateLimit& limit, const std::string& key, const Call& call) {
  // The game's own process cannot be guessing.
  if (call.request.address.empty() || limit.Allow(key, call.request.now)) return;
  throw Refusal(429, "Too many sign-in attempts. Please wait a minute.");
}

void CountAttempt(Call& call) { CountAttempt(call.limits.sign_ins_by_address, call.request.address, call); }

std::string Welcome(const Call& call, const std::string& uid) {
  return Json::Object({{"uid", uid},
                       {"token", call.accounts.MakeToken(TokenKind::Id, uid, call.request.now)},
                       {"seconds", Accounts::kIdTokenSeconds},
                       {"refresh", call.accounts.MakeToken(TokenKind::Refresh, uid, call.request.now)}})
      .Write();
}

std::string WithDevice(Call& call) {
  CountAttempt(call);
  return Welcome(call, call.accounts.SignInWithDevice(call.form.Text("secret")));
}

std::string WithEmail(Call& call) {
  CountAttempt(call);
  const std::string& email = call.form.Text("email");
  if (call.accounts.HasEmail(email)) CountAttempt(call.limits.sign_ins_by_email, Utf8::ToLower(email), call);
  return Welcome(call, call.accounts.SignInWithEmail(email, call.form.Text("password")));
}

std::string WithNewEmail(Call& call) {
  CountAttempt(call);
  const std::string& email = call.form.Text("email");
  if (call.accounts.HasEmail(email)) throw Refusal(409, "That e-mail address already has an account.");
  return Welcome(call, call.accounts.SetPassword(email, call.form.Text("password")));
}

std::string Anonymously(Call& call) {
  CountAttempt(call);
  return Welcome(call, call.accounts.Create());
}

/// Takes the refresh token of an earlier sign-in, or one that an operator made.
std::string WithToken(Call& call) {
  if (auto uid = call.accounts.Verify(TokenKind::Refresh, call.form.Text("token"), call.request.now)) {
    return Welcome(call, *uid);
  }
  CountAttempt(call);
  throw Refusal(401, "The sign-in token is not valid.");
}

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
