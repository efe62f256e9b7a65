/*
 * Keeps a usable token at hand and holds requests back while there is none. `Send` goes through
 * `WithToken`, which answers at once or queues the caller and starts `Renew`; `FinishRenewal` then
 * answers the queue in order. `Update` renews ahead of need, and `is_renewing_` keeps it to one
 * renewal at a time.
 */
#include "platform/online/session.h"

#include <utility>

#include "platform/device.h"
#include "platform/json.h"

namespace Online {
namespace {

// A token good for 60 minutes is renewed by `Update` from minute 55, and requests may still use it
// until minute 59.
constexpr TimeSpan kRenewBefore{5 * TimeSpan::kTicksPerMinute};
/// A token with less left might run out on the way.
constexpr TimeSpan kLeastUseful{TimeSpan::kTicksPerMinute};

}  // namespace

bool Session::Issued(const std::string& token) const {
  // Before the second token `previous_token_` is empty, so an empty text would match it without
  // the first test.
  return !token.empty() && (token == token_ || token == previous_token_);
}

TimeSpan Session::TimeLeft() const {
  TimeSpan age = DateTime::UtcNow() - issued_at_;
  // After the clock was set back there is no telling how old the token is.
  return age < TimeSpan() ? TimeSpan() : good_for_ - age;
}

bool Session::HasGoodToken() const { return !uid_.empty() && TimeLeft() > kLeastUseful; }

void Session::SignIn(const std::string& function, const Fields& credential, Callback done) {
  // The time is taken before the request leaves, so the token counts as slightly too old and never
  // as too fresh.
  connection_.Send(connection_.Post(function, credential), [=, this, now = DateTime::UtcNow()](HttpResponse response) {
    Accept(response, now);
    if (response.ok()) {
      // An earlier user's credential must not serve to renew this one's session. An account is
      // created once, so signing in again uses "auth-email".
      sign_in_again_.reset();
      if (!credential.empty())
        sign_in_again_ = connection_.Post(function == "auth-create" ? "auth-email" : function, credential);
    }
    if (done) done(response.ok() ? Result{.value = uid_} : Result{response.Problem()});
  });
}

void Session::Accept(HttpResponse& response, DateTime asked_at) {
  if (!response.ok()) return;
  try {
    Json answer = Json::Parse(response.body);
    std::string token = answer["token"].AsString();
    good_for_ = TimeSpan::FromSeconds(answer["seconds"].AsInt());
    refresh_token_ = answer["refresh"].AsString();
    uid_ = answer["uid"].AsString();
    previous_token_ = std::exchange(token_, std::move(token));
    issued_at_ = asked_at;
  } catch (const JsonError&) {
    response = {.error = "The server's answer cannot be read."};
    return;
  }
  // The handler runs as a copy, so it may replace `on_token_changed` meanwhile.
  if (auto handler = on_token_changed) handler();
}

void Session::WithToken(Transport::OnDone done) {
  if (uid_.empty()) return connection_.Later([done] { done({401, "You are not signed in."}); });
  // While others wait, even a good token does not let a caller overtake them.
  if (waiting_.empty() && HasGoodToken()) return done({200});
  waiting_.push_back(std::move(done));
  Renew();
}

void Session::Send(HttpRequest request, Transport::OnDone on_done) {
  WithToken([this, request = std::move(request), on_done = std::move(on_done)](HttpResponse renewal) mutable {
    if (!renewal.ok()) return on_done(std::move(renewal));
    request.headers.emplace_back("Authorization", token_);
    connection_.Send(std::move(request), [this, token = token_, on_done](HttpResponse response) {
      // If token A is refused after B has replaced it, that says nothing about B. The refused
      // request is not repeated; the next one renews first.
      if (response.status == 401 && token == token_) Expire();
      on_done(std::move(response));
    });
  });
}

void Session::Update() {
  if (uid_.empty() || is_renewing_ || TimeLeft() > kRenewBefore) return;
  if (Device::IsReachable() && backoff_.IsDue()) Renew();
}

void Session::Renew() {
  if (std::exchange(is_renewing_, true)) return;
  auto finish = [this, now = DateTime::UtcNow()](HttpResponse response) { FinishRenewal(std::move(response), now); };
  connection_.Send(connection_.Post("auth-token", {{"token", refresh_token_}}), [this, finish](HttpResponse response) {
    if (response.status == 401 && sign_in_again_) return connection_.Send(*sign_in_again_, finish);
    finish(std::move(response));
  });
}

void Session::FinishRenewal(HttpResponse response, DateTime asked_at) {
  Accept(response, asked_at);
  // Cleared before the `Renew` below, which would otherwise return at once and leave the queue
  // unanswered.
  is_renewing_ = false;
  if (response.ok()) {
    backoff_.Reset();
    // The clock jumped again meanwhile.
    if (!HasGoodToken() && good_for_ > kRenewBefore) return Renew();
  } else {
    backoff_.Fail();
  }
  // The queue is emptied first, so a callback may call `WithToken` again without disturbing this
  // loop.
  for (const Transport::OnDone& done : std::exchange(waiting_, {})) done(response.ok() ? HttpResponse{200} : response);
}

}  // namespace Online
