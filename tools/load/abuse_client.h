#pragma once

#include <chrono>
#include <string>

#include "platform/http.h"
#include "platform/json.h"

namespace abuse {

using Clock = std::chrono::steady_clock;

/// Someone who calls the server: a user id and its token, both empty before signing in.
struct Caller {
  std::string uid;
  std::string token;
};

/// A blocking connection to the server on loopback from an address of our choice in 127.0.0.0/8, so that one machine
/// can play many addresses and networks. It speaks just enough HTTP for form posts with a Content-Length.
class Client {
 public:
  /// `receive_buffer` in bytes, 0 for the system's own: a small one makes a reader that never reads cost the server.
  Client(int port, const std::string& from, int receive_buffer = 0);
  Client(const Client&) = delete;
  ~Client();

  void Send(const Caller& caller, const std::string& function, const Fields& fields);
  /// The status and body of the next answer; status 0 if the server hung up.
  HttpResponse Receive();
  HttpResponse Call(const Caller& caller, const std::string& function, const Fields& fields) {
    Send(caller, function, fields);
    return Receive();
  }
  /// Reads what comes until `text` appears, and gives how many bytes that took; or all until the end.
  size_t ReadUntil(const std::string& text);

 private:
  int socket_;
  std::string buffer_;
};

/// The players whom the honest player, the attackers and the victim are, made in an empty SQLite file before the
/// server starts, as accounts gathered over a long time would be. Chat holds its whole feed of long lines.
struct World {
  Caller honest;
  Caller victim;  ///< Goes by the nickname "Victim"; the referral farm names him.
  std::vector<Caller> gathered;
  std::string known_email;  ///< Of an account with some other password.
};
World MakeWorld(const std::string& database, int gathered);

/// A record of about 3 KB, as the honest player saves it.
Json Record(const std::string& nick, int stage);

}  // namespace abuse
