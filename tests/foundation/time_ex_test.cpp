/*
 * Checks time texts, recharging counters, calendar changes and epoch conversion. FixedClock
 * supplies the current time, so the results do not depend on when the tests run.
 */
#include "foundation/time_ex.h"

#include <gtest/gtest.h>

#include "tests/support/fixed_clock.h"

namespace {

using namespace TimeEx;

TEST(TimeEx, WritesSpans) {
  // Seconds_to_Text keeps the two largest units, so 3661 loses its last second; ToTimeString below
  // writes them down to seconds.
  const std::pair<int, const char*> cases[] = {{-5, ""}, {0, ""}, {59, "59s"}, {3661, "1h 1m"}, {86'400, "1d 0h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Seconds_to_Text(seconds), text);
  EXPECT_EQ(ToTimeString(0), "0s");
  EXPECT_EQ(ToTimeString(86'401), "1d 0h 0m 1s");
}

TEST(TimeEx, SpendingAChargeKeepsTheProgressToTheNext) {
  const DateTime start(2027, 3, 1, 12);
  const FixedClock clock(start);
  // A stamp lying in the future yields no charges, while a default stamp counts as full.
  EXPECT_EQ(GetChance(start.AddDays(1), 100, 3), 0);
  EXPECT_EQ(GetRemain(DateTime(), 100, 3), "FULL");

  DateTime stamp = GetTimeUsedChance(DateTime(), 100, 3);
  clock.Set(start.AddSeconds(10));
  EXPECT_EQ(GetChanceOrRemain(stamp, 100, 3), "2 / 3");
  // Ten of the 100 seconds have passed when the last two charges go. They still count, so 90
  // seconds remain; the combined text shows one second more.
  stamp = GetTimeUsedChance(GetTimeUsedChance(stamp, 100, 3), 100, 3);
  EXPECT_EQ(GetRemain(stamp, 100, 3), "1m 30s");
  EXPECT_EQ(GetChanceOrRemain(stamp, 100, 3), "1m 31s");
}

TEST(TimeEx, NoticesNewDaysWeeksAndMonths) {
  // 2027-03-07 is a Sunday.
  const struct {
    // Weeks begin on Sunday: the 7th to the 13th is one week, and the 14th opens the next. March
    // 2026 to March 2027 is a new month despite the equal number, and a stamp later than now
    // changes nothing.
    DateTime stamp, now;
    bool day, week, month;
  } cases[] = {
      {{2027, 3, 7, 0}, {2027, 3, 7, 23}, false, false, false}, {{2027, 3, 7}, {2027, 3, 13}, true, false, false},
      {{2027, 3, 7}, {2027, 3, 14}, true, true, false},         {{2027, 3, 6}, {2027, 3, 8}, true, true, false},
      {{2027, 3, 8}, {2027, 3, 16}, true, true, false},         {{2026, 3, 8}, {2027, 3, 8}, true, true, true},
      {{2027, 4, 9}, {2027, 3, 8}, false, false, false}};
  for (const auto& [stamp, now, day, week, month] : cases) {
    const FixedClock clock(now);
    EXPECT_EQ(std::tuple(IsDateChangedFromNow(stamp), IsWeekChangedFromNow(stamp), IsMonthChangedFromNow(stamp)),
              std::tuple(day, week, month))
        << stamp.ToIso() << " to " << now.ToIso();
  }
}

TEST(TimeEx, EpochTimesUseTheOffsetOfTheirOwnDate) {
  const DateTime summer(2027, 7, 1, 12);
  const FixedClock clock(summer);
  const uint64_t epoch_ms = ToLong(DateTime::UtcNow());
  // This is 10:00 UTC, so noon local time in July is two hours ahead.
  EXPECT_EQ(epoch_ms, 1'814'436'000'000u);
  EXPECT_EQ(ToDateTime(epoch_ms), summer);
  EXPECT_EQ(ToDateTime(static_cast<int64_t>(epoch_ms)), summer);
  EXPECT_EQ(ToDateTime(UINT64_MAX), DateTime::MaxValue());
}

}  // namespace
