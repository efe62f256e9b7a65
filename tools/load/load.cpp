/*
 * Lays the ground for the load runs: fills an empty database with players through the server's own
 * store code, sends requests over blocking sockets, and turns measured waits into percentiles.
 * Populate runs before a server starts and returns the tokens that Wire then sends with each
 * request. Threads may add to one Waits together, but each needs a Wire of its own, since Call
 * takes whatever comes next as its answer.
 */
#include "tools/load/load.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/clock.h"
#include "server/store/accounts.h"
#include "server/store/players.h"

namespace load {

void Waits::Add(Clock::time_point start, Clock::time_point end) {
  std::lock_guard lock(mutex_);
  milliseconds_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  is_sorted_ = false;
}

// Sorts only if something was added since the last call. The index is cut to a whole number: of
// 500 waits, 0.99 gives 0.99 * 499 = 494.01, so index 494. Without waits the result is 0.
double Waits::At(double share) {
  std::lock_guard lock(mutex_);
  if (milliseconds_.empty()) return 0;
  if (!is_sorted_) std::sort(milliseconds_.begin(), milliseconds_.end());
  is_sorted_ = true;
  return milliseconds_.at(share * (milliseconds_.size() - 1));
}

void Waits::Print(const char* what) {
  std::printf("%-22s %6zu times: median %6.1f ms, 99%% %6.1f ms, longest %6.1f ms\n", what, size(), At(0.5), At(0.99),
              At(1));
}

Wire::Wire(int port, std::chrono::milliseconds patience) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  if (patience.count() > 0) {
    timeval wait{patience.count() / 1000, patience.count() % 1000 * 1000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }
  sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run when a constructor throws.
    close(socket_);
    throw std::runtime_error("cannot connect");
  }
}

void Wire::Post(const Player& player, const std::string& function, const Fields& fields) {
  std::string form = EncodeForm(fields);
  std::string request = "POST /" + function + "/ HTTP/1.1\r\nAuthorization: " + player.token +
                        "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
  // Without MSG_NOSIGNAL, a server that hung up would end the whole run by SIGPIPE.
  if (send(socket_, request.data(), request.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("cannot send");
}

std::string Wire::Read() {
  char data[16384];
  ssize_t size = recv(socket_, data, sizeof data, 0);
  if (size < 0) throw std::runtime_error("the server did not answer in time");
  if (size == 0) throw std::runtime_error("the server hung up");
  return std::string(data, size);
}

void Wire::Call(const Player& player, const std::string& function, const Fields& fields) {
  Post(player, function, fields);
  std::string answer = Read();
  if (!answer.starts_with("HTTP/1.1 200")) throw std::runtime_error(answer);
  // Header and body together: 120 and 30 bytes make 150. Reading them all leaves the connection
  // ready for the next call.
  size_t length = answer.find("\r\n\r\n") + 4 + std::stoul(answer.substr(answer.find("Content-Length:") + 15));
  while (answer.size() < length) answer += Read();
}

Json Record(const std::string& uid, uint64_t dice) {
  Json hero;
  for (int list = 0; list < 14; ++list) {
    Json& levels = hero.Set("list" + std::to_string(list), Json::Array());
    for (int i = 0; i < 71; ++i) levels.Push(10 + i);
  }
  // One roll serves both: 1234567 gives stage 67, and mmr 50 + 2469 % 1000 = 519.
  return Json::Object({{"nick", uid}, {"stageHigh", dice % 500}, {"mmr", 50 + dice / 500 % 1000}, {"hero", hero}});
}

std::vector<Player> Populate(const std::string& database, int records, int signed_in) {
  server::Database db(database);
  if (db.Text("SELECT uid FROM accounts LIMIT 1")) throw std::runtime_error("the database must be empty");
  std::mt19937_64 random(1);
  server::Accounts accounts(db, random);
  int64_t now = DateTime::UtcNow().ToEpochMs();
  std::vector<Player> players;
  for (int first = 0; first < records; first += 1000) {
    // A retry first cuts the list back to the players of earlier batches, so none from the undone
    // attempt remains.
    db.Transact([&] {
      // Runs again if it must start over.
      players.resize(std::min(first, signed_in));
      for (int i = first; i < std::min(first + 1000, records); ++i) {
        std::string uid = accounts.Create();
        server::players::Save(db, uid, Record(uid, random()), now - i);
        if (i < signed_in) players.push_back({uid, accounts.MakeToken(server::Accounts::TokenKind::Id, uid, now)});
      }
    });
    // Otherwise the plans made for empty tables would be kept.
    if (first == 0) db.Run("ANALYZE");
  }
  return players;
}

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

// Linux reports this in kB, and only while the process lives; 0 if it is not found.
long PeakMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
  }
  return 0;
}

}  // namespace load
