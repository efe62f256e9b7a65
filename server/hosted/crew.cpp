/*
 * Splits a loop into ranges that the caller and the helper threads claim from one atomic counter.
 * `Run` publishes the loop under the mutex, works on it too, and returns only when every helper
 * has finished, so `body` need only live that long.
 */
#include "server/hosted/crew.h"

#include <algorithm>

namespace server {
namespace {

/// Small enough to share out well, large enough that taking one costs little.
constexpr size_t kRange = 64;

}  // namespace

Crew::Crew(size_t helpers) {
  for (size_t i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
}

Crew::~Crew() {
  {
    std::lock_guard lock(mutex_);
    is_stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void Crew::Run(size_t count, const std::function<void(size_t, size_t)>& body) {
  if (helpers_.empty() || count <= kRange) return body(0, count);
  {
    std::lock_guard lock(mutex_);
    body_ = &body;
    count_ = count;
    next_ = 0;
    helping_ = helpers_.size();
    // A helper compares this with the last round it saw, so it joins each loop once and ignores
    // stray wake-ups.
    ++round_;
  }
  wake_.notify_all();
  Share();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return helping_ == 0; });
  body_ = nullptr;
}

void Crew::Help() {
  size_t round = 0;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return is_stopping_ || round_ != round; });
      if (is_stopping_) return;
      round = round_;
    }
    Share();
    std::lock_guard lock(mutex_);
    if (--helping_ == 0) done_.notify_one();
  }
}

void Crew::Share() {
  // A count of 150 gives [0, 64), [64, 128) and [128, 150); the next claim starts at 192 and ends
  // the loop.
  for (size_t begin; (begin = next_.fetch_add(kRange)) < count_;) (*body_)(begin, std::min(begin + kRange, count_));
}

}  // namespace server
