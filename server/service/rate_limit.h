#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace server {

/// Allows each key a burst of actions, and after that one per interval. Times are in milliseconds.
class RateLimit {
 public:
  RateLimit(int burst, int64_t interval) : window_(burst * interval), interval_(interval) {}

  /// Counts the action if it is allowed.
  bool Allow(const std::string& key, int64_t now) {
    if (!Allows(key, now)) return false;
    if (rested_at_.size() >= sweep_at_) {
      std::erase_if(rested_at_, [&](const auto& entry) { return entry.second <= now; });
      sweep_at_ = 2 * rested_at_.size() + kFirstSweep;
    }
    int64_t& rested_at = rested_at_.try_emplace(key, now).first->second;
    rested_at = std::clamp(rested_at, now, now + window_) + interval_;
    return true;
  }

  /// Takes back one action of `key` that `Allow` counted, for work that was undone.
  void TakeBack(const std::string& key) {
    if (auto entry = rested_at_.find(key); entry != rested_at_.end()) entry->second -= interval_;
  }

  /// Whether the action would be allowed, without counting it.
  bool Allows(const std::string& key, int64_t now) const {
    auto entry = rested_at_.find(key);
    // The upper bound matters when the clock was set back.
    int64_t rested_at = entry == rested_at_.end() ? now : std::clamp(entry->second, now, now + window_);
    return rested_at + interval_ <= now + window_;
  }

 private:
  static constexpr size_t kFirstSweep = 1024;

  int64_t window_;
  int64_t interval_;
  /// When each key has its whole burst again.
  std::unordered_map<std::string, int64_t> rested_at_;
  size_t sweep_at_ = kFirstSweep;
};

}  // namespace server
