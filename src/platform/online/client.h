#pragma once

#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/online/event_stream.h"

namespace Online {

/// One game's online state. "platform/online.h" is the face of the one that `client` gives.
class Client {
 public:
  Client(const Options& options, std::unique_ptr<Transport> built_in);

  void Update();

  /// Calls a function of the backend as the signed-in user. The result's value is the body of the answer.
  void Call(const std::string& function, const Fields& fields, Callback done);
  /// A call whose outcome does not matter, and which can wait for the sign-in.
  void Tell(const std::string& function, const Fields& fields);
  /// Sends a request that the game has put together itself.
  void SendForGame(HttpRequest request, Transport::OnDone on_done);

  const Options options;
  Connection connection;
  Session session{connection};
  EventStream events{connection, session};
  Json config;
  ListenerId push_listener = 0;
  std::function<void()> on_push_registered;

 private:
  std::vector<HttpRequest> untold_;
};

/// Until `Start`, a client without a backend, whose requests fail.
Client& client();

/// Makes an answer into a result whose value is the body.
Transport::OnDone AsResult(Callback done);

}  // namespace Online
