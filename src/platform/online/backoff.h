#pragma once

#include <algorithm>
#include <chrono>

namespace Online {

/// Spaces out the attempts at something that keeps failing, in real time.
class Backoff {
 public:
  bool IsDue() const { return pause_ == Clock::duration::zero() || Clock::now() >= due_; }
  void Reset() { pause_ = {}; }

  void Fail() {
    pause_ = std::clamp<Clock::duration>(pause_ * 2, std::chrono::milliseconds(200), std::chrono::seconds(5));
    // The clock's last digits keep all the players of a restarted server from coming back at once.
    Clock::time_point now = Clock::now();
    due_ = now + pause_ + pause_ * (now.time_since_epoch().count() % 101) / 100;
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::duration pause_{};
  Clock::time_point due_;
};

}  // namespace Online
