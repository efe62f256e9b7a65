#pragma once

#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/json.h"

/// What the runs of the load tool share. All traffic goes to servers of our own on loopback.
namespace load {

using Clock = std::chrono::steady_clock;

struct Player {
  std::string uid;
  std::string token;
};

/// The lengths of one kind of wait. Any thread may add to it.
class Waits {
 public:
  void AddSince(Clock::time_point start) { Add(start, Clock::now()); }
  void Add(Clock::time_point start, Clock::time_point end);
  size_t size() const { return milliseconds_.size(); }
  /// The share of waits that were no longer, from 0 to 1; after all have been added.
  double At(double share);
  void Print(const char* what);

 private:
  std::mutex mutex_;
  std::vector<double> milliseconds_;
  bool is_sorted_ = false;
};

/// A blocking connection that speaks just enough HTTP, so that the load costs less than serving it.
class Wire {
 public:
  /// Throws if it cannot connect. A read that waits longer than `patience` throws.
  explicit Wire(int port, std::chrono::milliseconds patience = std::chrono::milliseconds(0));
  Wire(const Wire&) = delete;
  ~Wire() { close(socket_); }

  int descriptor() const { return socket_; }

  void Post(const Player& player, const std::string& function, const Fields& fields);
  /// Some of what has come.
  std::string Read();
  /// Posts and reads the whole answer, which must be a success.
  void Call(const Player& player, const std::string& function, const Fields& fields);

 private:
  int socket_;
};

/// A saved game about as long as a real one, 3 KB.
Json Record(const std::string& uid, uint64_t dice);
/// Fills an empty database with `records` players, and gives tokens to the first `signed_in` of them.
std::vector<Player> Populate(const std::string& database, int records, int signed_in);
/// The port of a server's address.
int PortOf(const std::string& url);
/// The peak memory of a process, in MB.
long PeakMegabytes(pid_t pid);

/// Saves, chat lines, ranks and matches, with 5,000 players on one server.
void RunMixed(const std::string& database);
/// Saves a second that 1, 2 and 4 servers on one PostgreSQL take, for each server program.
void RunScale(const std::string& database, const std::vector<std::string>& programs);
/// A chat line to 20,000 connected players, for each server program.
void RunCrowd(const std::string& database, const std::vector<std::string>& programs, const rlimit& files);

}  // namespace load
