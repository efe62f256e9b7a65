#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"

/// Span texts, charge counters and calendar tests, on the device's local clock.
namespace TimeEx {

/// The two largest units, "1d 0h", or the largest alone, "1d". Empty for less than a second.
std::string ToFormattedString(TimeSpan span);
std::string ToFormattedShortString(TimeSpan span);
/// Every unit from the largest down: "1h 1m 1s".
std::string ToTimeString(int seconds);
std::string Seconds_to_Text(int seconds);
std::string Minutes_to_Text(int minutes);

// A charge counter is one stamp: it holds a charge for every `cool` seconds since then, up to `max`.

int GetChance(DateTime stamp, int cool, int max);
int GetChance(TimeSpan passed, int cool, int max);
/// The stamp after spending one charge. Progress towards the next charge is kept.
DateTime GetTimeUsedChance(DateTime stamp, int cool, int max);
/// "2 / 3", or without a charge the time until the first.
std::string GetChanceOrRemain(DateTime stamp, int cool, int max);
/// The time until the next charge, or "FULL".
std::string GetRemain(DateTime stamp, int cool, int max);
DateTime GetTimeRefillChance(DateTime stamp, int cool, int times);

/// Milliseconds since 1970 on the clock digits as they stand: give it a UTC time for the true epoch time.
uint64_t ToLong(DateTime time);
/// The local time of a count of milliseconds since 1970 UTC. A text that is no number throws.
DateTime ToDateTime(uint64_t epoch_ms);
DateTime ToDateTime(int64_t epoch_ms);
DateTime ToDateTime(std::string_view epoch_ms);

bool IsDateChangedFromNow(DateTime stamp);
/// A week begins on Sunday.
bool IsWeekChangedFromNow(DateTime stamp);
bool IsMonthChangedFromNow(DateTime stamp);

TimeSpan GetDiff(DateTime stamp);
TimeSpan ToRemain(DateTime stamp);
/// Throws for a text that is no date.
TimeSpan ToTimeSpanFromNow(std::string_view text);
/// `from` itself when it falls on that day. Both keep the kind of the time, and with it its offset.
DateTime GetNextWeekday(DateTime from, Weekday day);
DateTime ChangeTime(DateTime date, int hours, int minutes, int seconds, int milliseconds = 0);

/// True at most once in `seconds` for each key.
bool IsOKCooldown(const std::string& key, double seconds);

}  // namespace TimeEx
