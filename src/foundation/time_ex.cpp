/*
 * Writes time spans as short texts, runs charge counters and tests whether the calendar has moved
 * on. A counter stores nothing but its stamp: the charges are the elapsed time divided by `cool`,
 * which must be above zero, so spending moves the stamp forward and granting moves it back. The
 * cooldown table is the only state, held in memory, so cooldowns start afresh with the process.
 */
#include "foundation/time_ex.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/format.h"

namespace TimeEx {
namespace {

// When each key was last let through. Entries are overwritten but never removed, so the table
// grows with the number of distinct keys.
std::map<std::string, DateTime> passed;

/// At most `count` units, beginning with the largest that is above zero.
std::string LeadingUnits(TimeSpan span, int count) {
  const std::pair<int, char> units[] = {
      {span.Days(), 'd'}, {span.Hours(), 'h'}, {span.Minutes(), 'm'}, {span.Seconds(), 's'}};
  std::string text;
  for (const auto& [amount, letter] : units) {
    // `count` drops only once a unit above zero has been found, so leading zeros cost nothing
    // while later zeros are written: 1 day and 5 minutes with a count of 2 give "1d 0h".
    if ((amount > 0 || !text.empty()) && count-- > 0)
      text += Format(text.empty() ? "{0}{1}" : " {0}{1}", amount, letter);
  }
  return text;
}

}  // namespace

std::string ToFormattedString(TimeSpan span) { return LeadingUnits(span, 2); }
std::string ToFormattedShortString(TimeSpan span) { return LeadingUnits(span, 1); }

std::string ToTimeString(int seconds) {
  // Short times are handled apart because `LeadingUnits` returns an empty text for 0.
  return seconds < 60 ? Format("{0}s", seconds) : LeadingUnits(TimeSpan::FromSeconds(seconds), 4);
}

std::string Seconds_to_Text(int seconds) { return ToFormattedString(TimeSpan::FromSeconds(seconds)); }
std::string Minutes_to_Text(int minutes) { return ToFormattedString(TimeSpan::FromMinutes(minutes)); }

int GetChance(DateTime stamp, int cool, int max) { return GetChance(GetDiff(stamp), cool, max); }

int GetChance(TimeSpan span, int cool, int max) {
  const double charges = span.TotalSeconds() / cool;
  // The comparison with `max` is made before the cast, so a very old stamp cannot overflow the
  // integer. A stamp in the future gives 0.
  return charges > max ? max : charges > 0 ? static_cast<int>(charges) : 0;
}

DateTime GetTimeUsedChance(DateTime stamp, int cool, int max) {
  // A full counter may be far older than it needs to be, and adding one `cool` could leave it
  // full; it is rebuilt from now with `max - 1` charges. Otherwise, with `cool` 60, a stamp 150
  // seconds old becomes 90 seconds old: 2.5 charges turn into 1.5. Whether a charge is there to
  // spend is for the caller to check.
  if (GetChance(stamp, cool, max) == max) return GetTimeRefillChance(DateTime::Now(), cool, max - 1);
  return stamp.AddSeconds(cool);
}

std::string GetChanceOrRemain(DateTime stamp, int cool, int max) {
  const int count = GetChance(stamp, cool, max);
  // The extra second rounds the wait up, as the text drops fractions: 59.5 seconds left read "1m
  // 0s".
  return count > 0 ? Format("{0} / {1}", count, max) : ToFormattedString(ToRemain(stamp.AddSeconds(cool + 1.0)));
}

std::string GetRemain(DateTime stamp, int cool, int max) {
  if (GetChance(stamp, cool, max) >= max) return "FULL";
  // With `cool` 60 and 130.7 seconds elapsed, the remainder 10.7 is cut to 10 and 50 seconds are
  // shown.
  return ToFormattedString(TimeSpan::FromSeconds(cool - std::trunc(std::fmod(GetDiff(stamp).TotalSeconds(), cool))));
}

DateTime GetTimeRefillChance(DateTime stamp, int cool, int times) {
  return stamp.AddSeconds(-static_cast<double>(cool) * times);
}

uint64_t ToLong(DateTime time) {
  return std::max<int64_t>(0, (time - DateTime::Epoch()).Ticks() / TimeSpan::kTicksPerMillisecond);
}

DateTime ToDateTime(uint64_t epoch_ms) {
  // The cap keeps a huge unsigned value from turning negative in the signed overload.
  return ToDateTime(static_cast<int64_t>(std::min<uint64_t>(epoch_ms, INT64_MAX)));
}
DateTime ToDateTime(int64_t epoch_ms) { return DateTime::FromEpochMs(epoch_ms).ToLocalTime(); }
DateTime ToDateTime(std::string_view epoch_ms) { return ToDateTime(ParseInt64(epoch_ms).value()); }

bool IsDateChangedFromNow(DateTime stamp) { return stamp.Date() < DateTime::Today(); }

bool IsWeekChangedFromNow(DateTime stamp) {
  const DateTime today = DateTime::Today();
  // A later day whose weekday is not later must lie in a new week: Friday to Monday. The 7-day
  // test catches longer gaps that the weekdays hide, such as Monday to the Friday of the week
  // after.
  return today > stamp.Date() && (stamp.DayOfWeek() >= today.DayOfWeek() || today > stamp.Date().AddDays(7));
}

bool IsMonthChangedFromNow(DateTime stamp) {
  const DateTime today = DateTime::Today();
  return today > stamp.Date() && (today.Month() != stamp.Month() || today.Year() != stamp.Year());
}

TimeSpan GetDiff(DateTime stamp) { return DateTime::Now() - stamp; }
TimeSpan ToRemain(DateTime stamp) { return stamp - DateTime::Now(); }
TimeSpan ToTimeSpanFromNow(std::string_view text) { return ToRemain(DateTime::Parse(text).value()); }

DateTime GetNextWeekday(DateTime from, Weekday day) {
  // Adding 7 keeps the remainder from going negative: Friday to Monday is 1 - 5 + 7 = 3 days.
  return from.AddDays((static_cast<int>(day) - static_cast<int>(from.DayOfWeek()) + 7) % 7);
}

DateTime ChangeTime(DateTime date, int hours, int minutes, int seconds, int milliseconds) {
  return date.Date().AddHours(hours).AddMinutes(minutes).AddSeconds(seconds).AddMilliseconds(milliseconds);
}

bool IsOKCooldown(const std::string& key, double seconds) {
  const DateTime now = DateTime::Now();
  // A refused call leaves the stored time alone, so asking again does not prolong the wait.
  if (const auto last = passed.find(key); last != passed.end() && last->second.AddSeconds(seconds) >= now) return false;
  passed[key] = now;
  return true;
}

}  // namespace TimeEx
