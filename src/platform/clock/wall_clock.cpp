/*
 * Tells the current time from the system clock, or from a replacement source when one is set; a
 * mutex guards the source.
 */
#include <ctime>
#include <mutex>

#include "platform/clock.h"

namespace {

std::mutex source_lock;
std::function<DateTime()> source;

DateTime SystemUtcNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return DateTime::Epoch() + TimeSpan(now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / 100);
}

}  // namespace

void WallClock::SetSource(std::function<DateTime()> utc_now) {
  const std::lock_guard lock(source_lock);
  source = std::move(utc_now);
}

DateTime DateTime::UtcNow() {
  // The lock is held while the source runs, so a source must not call UtcNow itself.
  const std::lock_guard lock(source_lock);
  // Whatever kind the source gives, its ticks count as UTC.
  return source ? FromTicks(source().Ticks(), Kind::Utc) : SystemUtcNow();
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
