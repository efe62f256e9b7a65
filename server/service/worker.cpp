/*
 * Passes jobs from other threads to the service on a single thread, and its replies to `deliver_`.
 * Posting, a finished password and stopping each change a field under `mutex_` and then signal
 * `wake_`, for which `Run` waits.
 */
#include "server/service/worker.h"

#include <chrono>

namespace server {
namespace {

/// How soon an idle service notices what other processes wrote.
constexpr std::chrono::milliseconds kIdleCheck{50};
constexpr size_t kMaxBatch = 128;

}  // namespace

Worker::Worker(ServiceOptions options, std::function<void(std::vector<Reply>)> deliver)
    : deliver_(std::move(deliver)), service_(Waking(std::move(options))), thread_([this] { Run(); }) {}

Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    is_stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Worker::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

ServiceOptions Worker::Waking(ServiceOptions options) {
  options.on_password_done = [this] {
    {
      std::lock_guard lock(mutex_);
      has_passwords_ = true;
    }
    wake_.notify_one();
  };
  return options;
}

void Worker::Run() {
  while (true) {
    std::vector<Job> batch;
    {
      std::unique_lock lock(mutex_);
      wake_.wait_for(lock, kIdleCheck, [&] { return is_stopping_ || !jobs_.empty() || has_passwords_; });
      // Leaves only when the queue is empty, so jobs posted before the stop are still served, over
      // several batches if need be.
      if (is_stopping_ && jobs_.empty()) return;
      has_passwords_ = false;
      for (; !jobs_.empty() && batch.size() < kMaxBatch; jobs_.pop_front()) batch.push_back(std::move(jobs_.front()));
    }
    // Runs without the lock, so `Post` need not wait for the database. An empty batch is served
    // too, for due events and finished passwords.
    if (std::vector<Reply> replies = service_.Process(batch); !replies.empty()) deliver_(std::move(replies));
  }
}

}  // namespace server
