#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/service/job.h"

namespace server {

/// Hashes and checks passwords on threads of its own, since each takes tens of milliseconds and all of a machine's
/// memory bandwidth, while the service has saves to answer.
class PasswordHasher {
 public:
  struct Task {
    Ticket ticket = 0;
    std::string password;
    /// To check against; empty for a new hash.
    std::string hash;
  };

  struct Done {
    Ticket ticket = 0;
    /// The new hash, empty if it failed; or else "1" for a password that matched, empty for one that did not.
    std::string outcome;
  };

  /// `on_done` runs on a hasher's thread after each task, and must not call back.
  PasswordHasher(int threads, std::function<void()> on_done);
  /// Drops the tasks that have not begun.
  ~PasswordHasher();

  /// Work that is not taken yet, done or not, counts until `TakeDone`.
  size_t Load();
  void Add(Task task);
  std::vector<Done> TakeDone();

  /// Does the work on the calling thread.
  static std::string Outcome(const Task& task);

 private:
  void Run();

  std::function<void()> on_done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  size_t busy_ = 0;
  std::vector<Done> done_;
  bool is_stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace server
