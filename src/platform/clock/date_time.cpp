/*
 * Turns calendar fields, epoch milliseconds and time zones into one count of ticks from the start
 * of year 1, and back again. FromTicks clamps that count to the years 1 to 9999 and stamps it with
 * a kind, UTC or local. The calendar getters work from the bare count, whatever the kind, while
 * the two conversions shift the count by the zone offset and change the kind with it.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/clock.h"

namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBeforeEpoch = 719'162;
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day Calendar(DateTime time) {
  // Ticks are never negative here, so the division drops just the time of day. Day 719,162 becomes
  // day 0 of sys_days, 1 January 1970.
  return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeEpoch));
}

/// How far the device's zone is ahead of UTC at a UTC time, in the whole minutes that ISO 8601 can write.
TimeSpan ZoneOffset(DateTime utc) {
  const time_t seconds = (utc - DateTime::Epoch()).Ticks() / TimeSpan::kTicksPerSecond;
  tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute);
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t unit) {
  // NaN would pass through the clamp below and has no meaningful integer value.
  if (std::isnan(count)) return {};
  const auto most = static_cast<double>(kLimit / unit);
  double whole = 0;
  // The whole part is multiplied as an integer, so rounding touches the fraction alone. With a
  // unit of 1,000 ticks, 2.5 gives 2,000 + 500. Clamping to whole units first keeps the product
  // within kLimit.
  const double fraction = std::modf(std::clamp(count, -most, most), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * unit + std::llround(fraction * static_cast<double>(unit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  // Year and month are clamped, but the day is counted on from the first of the month and may run
  // past its end: 30 February 2023 becomes 2 March.
  const chrono::sys_days first = chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1;
  const auto days = static_cast<double>(first.time_since_epoch().count() + kDaysBeforeEpoch + day - 1);
  *this = FromTicks(0, kind).AddDays(days).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::Epoch() { return FromTicks(kDaysBeforeEpoch * TimeSpan::kTicksPerDay, Kind::Utc); }

DateTime DateTime::FromTicks(int64_t ticks, Kind kind) {
  DateTime time;
  time.ticks_ = std::clamp<int64_t>(ticks, 0, kLastTick);
  time.kind_ = kind;
  return time;
}

DateTime DateTime::FromEpochMs(int64_t milliseconds) {
  return Epoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::ToLocalTime() const {
  // A time of any kind but Local is taken as UTC.
  return kind_ == Kind::Local ? *this : FromTicks(ticks_ + ZoneOffset(*this).Ticks(), Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == Kind::Utc) return *this;
  // The offset depends on the UTC time that is being looked for: a first guess lands close enough to read it.
  const DateTime guess = *this - ZoneOffset(*this);
  // In a zone nine hours ahead, 09:00 local gives a guess of 00:00 UTC. The offset is read again
  // there, so near a clock change the second reading decides.
  return FromTicks(ticks_ - ZoneOffset(guess).Ticks(), Kind::Utc);
}

int64_t DateTime::ToEpochMs() const { return (ToUniversalTime() - Epoch()).Ticks() / TimeSpan::kTicksPerMillisecond; }
