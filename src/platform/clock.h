#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time in ticks of 100 ns. Arithmetic stops at about 14,000 years instead of overflowing.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks > kLimit ? kLimit : ticks < -kLimit ? -kLimit : ticks) {}

  static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks_; }

  /// The parts of the span, each negative in a negative span.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }

  /// "[-][days.]hh:mm:ss".
  std::string ToString() const;

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  TimeSpan operator-() const { return TimeSpan(-ticks_); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr int64_t kLimit = INT64_MAX / 2;

  static TimeSpan FromUnits(double count, int64_t unit);

  int64_t ticks_ = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day in the years 1 to 9999; arithmetic stops at both ends. Comparing and subtracting look at the
/// clock digits alone, whatever the kind. The default value, midnight of January 1 of year 1, means "unset".
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue() { return FromTicks(INT64_MAX); }
  /// Midnight UTC of 1970-01-01.
  static DateTime Epoch();
  static DateTime FromTicks(int64_t ticks, Kind kind = Kind::Unspecified);
  /// A UTC time from milliseconds since `Epoch`.
  static DateTime FromEpochMs(int64_t milliseconds);
  /// Reads ISO 8601: a date, or a date and a time. With "Z" or an offset the result is converted to local time.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  Kind kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// 1 to 366.
  int DayOfYear() const;
  Weekday DayOfWeek() const { return static_cast<Weekday>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  /// Both use the zone's offset on that date. A time of unspecified kind is taken to be of the other kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  /// Milliseconds since `Epoch` of the moment meant; a time that is not UTC counts as local.
  int64_t ToEpochMs() const;

  /// ISO 8601 with up to seven decimals; a local time carries its offset and a UTC time "Z".
  std::string ToIso() const;
  /// Replaces yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss and s; all else stands as it is.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

/// Where `DateTime::Now` and `UtcNow` get the time. Any thread may read or replace it.
namespace WallClock {

/// `utc_now` takes the place of the system's clock; an empty function brings that back.
void SetSource(std::function<DateTime()> utc_now);

}  // namespace WallClock
