#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/online/backoff.h"
#include "platform/online/connection.h"

namespace Online {

/// The signed-in user and his ID token, which it renews before it runs out.
class Session {
 public:
  explicit Session(Connection& connection) : connection_(connection) {}

  const std::string& uid() const { return uid_; }
  const std::string& token() const { return token_; }
  /// Whether `token` is the present token or the one before it.
  bool Issued(const std::string& token) const;
  bool HasGoodToken() const;

  void SignIn(const std::string& function, const Fields& credential, Callback done);
  /// Renews the token if need be. `done` hears of a failure to do so, and else gets a success.
  void WithToken(Transport::OnDone done);
  /// Sends with a good token, and in order with all else that is sent through here.
  void Send(HttpRequest request, Transport::OnDone on_done);
  /// The backend does not take the present token, or a new one is wanted.
  void Expire() { good_for_ = {}; }
  void Update();

  std::function<void()> on_token_changed;

 private:
  /// Takes the tokens from the answer to a sign-in, or turns the answer into a failure.
  void Accept(HttpResponse& response, DateTime asked_at);
  /// What is left of the token's life. The wall clock counts, as it goes on while the machine sleeps.
  TimeSpan TimeLeft() const;
  void Renew();
  void FinishRenewal(HttpResponse response, DateTime asked_at);

  Connection& connection_;
  std::string uid_;
  std::string token_;
  std::string previous_token_;
  DateTime issued_at_;
  TimeSpan good_for_;

  std::string refresh_token_;
  /// Signs the same user in again when even the refresh token has run out. Absent for a user without a credential.
  std::optional<HttpRequest> sign_in_again_;
  bool is_renewing_ = false;
  Backoff backoff_;
  std::vector<Transport::OnDone> waiting_;
};

}  // namespace Online
