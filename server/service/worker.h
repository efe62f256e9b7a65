#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/service/service.h"

namespace server {

/// Runs the service on a thread of its own, so that a front never waits for the database.
class Worker {
 public:
  /// `deliver` runs on the worker's thread.
  Worker(ServiceOptions options, std::function<void(std::vector<Reply>)> deliver);
  /// Serves the jobs that are left first.
  ~Worker();

  /// From any thread. Jobs are served in order.
  void Post(Job job);

 private:
  void Run();
  /// Has the service call this worker when a password is done.
  ServiceOptions Waking(ServiceOptions options);

  std::function<void(std::vector<Reply>)> deliver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool is_stopping_ = false;
  bool has_passwords_ = false;
  /// After what it calls, so that its hashing threads have ended before those are gone.
  Service service_;
  std::thread thread_;
};

}  // namespace server
