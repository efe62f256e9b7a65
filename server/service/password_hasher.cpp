/*
 * Worker threads take tasks in order of arrival and collect the outcomes until `TakeDone`. One
 * mutex guards the queue, the count of busy threads and the outcomes, and is released while a
 * password is hashed.
 */
#include "server/service/password_hasher.h"

#include "server/store/accounts.h"

namespace server {

PasswordHasher::PasswordHasher(int threads, std::function<void()> on_done) : on_done_(std::move(on_done)) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

PasswordHasher::~PasswordHasher() {
  {
    std::lock_guard lock(mutex_);
    is_stopping_ = true;
  }
  wake_.notify_all();
  // A task already under way is finished first, so this may wait for it.
  for (std::thread& thread : threads_) thread.join();
}

size_t PasswordHasher::Load() {
  std::lock_guard lock(mutex_);
  // With 3 queued, 2 under way and 1 not yet taken this gives 6. Each move between the three
  // happens under the lock, so no task drops out of the count.
  return tasks_.size() + busy_ + done_.size();
}

void PasswordHasher::Add(Task task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

std::vector<PasswordHasher::Done> PasswordHasher::TakeDone() {
  std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

std::string PasswordHasher::Outcome(const Task& task) {
  if (task.hash.empty()) return Accounts::HashPassword(task.password);
  return Accounts::IsPassword(task.hash, task.password) ? "1" : "";
}

void PasswordHasher::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return is_stopping_ || !tasks_.empty(); });
    // Comes before the queue is looked at, so tasks still waiting are dropped.
    if (is_stopping_) return;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    ++busy_;
    lock.unlock();
    std::string outcome;
    try {
      outcome = Outcome(task);
    } catch (const std::exception&) {
      // A password too short for a hash was refused before it came here.
    }
    lock.lock();
    --busy_;
    done_.push_back({task.ticket, std::move(outcome)});
    lock.unlock();
    // Called without the lock and after the outcome is stored, so whoever it wakes can take it.
    on_done_();
    lock.lock();
  }
}

}  // namespace server
