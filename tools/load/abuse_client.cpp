#include "tools/load/abuse_client.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <stdexcept>

#include "platform/clock.h"
#include "server/store/accounts.h"
#include "server/store/nodes.h"
#include "server/store/paths.h"
#include "server/store/players.h"

namespace abuse {

Client::Client(int port, const std::string& from, int receive_buffer) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  if (receive_buffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
  // No abuse waits for ever on a server that has stopped answering it.
  timeval patience{5, 0};
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  sockaddr_in source{AF_INET, 0, {}};
  inet_pton(AF_INET, from.c_str(), &source.sin_addr);
  sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  if (bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    close(socket_);
    throw std::runtime_error("cannot connect from " + from);
  }
}

Client::~Client() { close(socket_); }

void Client::Send(const Caller& caller, const std::string& function, const Fields& fields) {
  std::string form = EncodeForm(fields);
  std::string request = "POST /" + function + "/ HTTP/1.1\r\nAuthorization: " + caller.token +
                        "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
  send(socket_, request.data(), request.size(), MSG_NOSIGNAL);
}

HttpResponse Client::Receive() {
  char data[16384];
  auto more = [&] {
    ssize_t size = recv(socket_, data, sizeof data, 0);
    if (size > 0) buffer_.append(data, size);
    return size > 0;
  };
  size_t head_end;
  while ((head_end = buffer_.find("\r\n\r\n")) == std::string::npos) {
    if (!more()) return {0, ""};
  }
  size_t length_at = buffer_.find("Content-Length:");
  if (length_at == std::string::npos || length_at > head_end) return {0, ""};
  size_t end = head_end + 4 + std::stoul(buffer_.substr(length_at + 15));
  while (buffer_.size() < end) {
    if (!more()) return {0, ""};
  }
  HttpResponse response{std::stoi(buffer_.substr(9, 3)), buffer_.substr(head_end + 4, end - head_end - 4)};
  buffer_.erase(0, end);
  return response;
}

size_t Client::ReadUntil(const std::string& text) {
  char data[65536];
  size_t total = 0;
  std::string tail;
  for (ssize_t size; (size = recv(socket_, data, sizeof data, 0)) > 0;) {
    total += size;
    tail = tail.substr(tail.size() > text.size() ? tail.size() - text.size() : 0) + std::string(data, size);
    if (tail.find(text) != std::string::npos) break;
  }
  return total;
}

Json Record(const std::string& nick, int stage) {
  Json hero;
  for (int list = 0; list < 14; ++list) {
    Json& levels = hero.Set("list" + std::to_string(list), Json::Array());
    for (int i = 0; i < 71; ++i) levels.Push(10 + i);
  }
  return Json::Object({{"nick", nick}, {"stageHigh", stage}, {"mmr", 100}, {"hero", hero}});
}

World MakeWorld(const std::string& database, int gathered) {
  server::Database db(database);
  std::mt19937_64 random(7);
  server::Accounts accounts(db, random);
  int64_t now = DateTime::UtcNow().ToEpochMs();
  auto make = [&](const std::string& nick) {
    std::string uid = accounts.Create();
    server::players::Save(db, uid, Record(nick.empty() ? uid : nick, 30), now);
    // Good for as long as any run takes.
    return Caller{uid, accounts.MakeToken(server::Accounts::TokenKind::Id, uid, now)};
  };
  World world;
  db.Transact([&] {
    world.honest = make("");
    world.victim = make("Victim");
    for (int i = 0; i < gathered; ++i) world.gathered.push_back(make(""));
    world.known_email = "known@example.org";
    accounts.SetPassword(world.known_email, "the right one");
    std::string line = Json::Object({{"n", world.honest.uid}, {"m", std::string(120, 'x')}}).Write();
    for (int i = 0; i < server::paths::kFeedLength; ++i) {
      server::nodes::Append(db, "chat/global", Json::Parse(line), server::paths::kFeedLength);
    }
  });
  return world;
}

}  // namespace abuse
