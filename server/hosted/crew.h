#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// A few threads that share out one loop with the thread that asks for it, which waits until all of it is done. For
/// work that the system does more than we do, such as sending one event to many sockets.
class Crew {
 public:
  /// With no helpers the asking thread does it all.
  explicit Crew(size_t helpers);
  ~Crew();

  /// Runs `body` over consecutive ranges [begin, end) that together make [0, count), on any of the threads at once.
  void Run(size_t count, const std::function<void(size_t begin, size_t end)>& body);

 private:
  void Help();
  void Share();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(size_t, size_t)>* body_ = nullptr;
  size_t count_ = 0;
  std::atomic<size_t> next_ = 0;
  size_t round_ = 0;
  size_t helping_ = 0;
  bool is_stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace server
