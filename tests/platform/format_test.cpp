/*
 * Pins down how text is formatted, numbers are parsed, broken UTF-8 is handled and dates are
 * written and read. Most tests run a table of inputs through one function and name the input that
 * failed.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include "platform/problems.h"
#include "platform/utf8.h"
#include "tests/support/fixed_clock.h"

namespace {

// Halves round away from zero, a value that rounds to zero loses its minus, and each comma before
// the point divides by a thousand: -1,500,000 with two of them gives -1.5M.
TEST(Format, WritesNumbersByPattern) {
  const struct {
    const char* text;
    double value;
    const char* expected;
  } cases[] = {{"{0:n0}", -1234567.5, "-1,234,568"},
               {"{0:N2}", 999.999, "1,000.00"},
               {"{0:n0}", -0.2, "0"},
               {"{0:f1}", 0.05, "0.1"},
               {"{0:p0}", 0.125, "13%"},
               {"{0:D3}", -7, "-007"},
               {"{0:0.0}", 3, "3.0"},
               {"{0:+#;-#}", 12, "+12"},
               {"{0:+#;-#}", -12, "-12"},
               {"{0:0,,.##M}", -1'500'000, "-1.5M"},
               {"{0:0,,,.#B}", 0.001, "0B"},
               {"{0:#,##0}", 1234, "1,234"},
               {"{{{0,4}|{0,-4}}}", 1.5, "{ 1.5|1.5 }"}};
  for (const auto& [text, value, expected] : cases) EXPECT_EQ(Format(text, value), expected) << text;
  // 0.35f is slightly less than 0.35, so 0.4 shows that a float is rounded from its short decimal
  // form. The smallest 64-bit integer has no positive counterpart to negate it to.
  EXPECT_EQ(Format("{1} {0:n0} {2:f1}", INT64_MIN, 0.1f, 0.35f), "0.1 -9,223,372,036,854,775,808 0.4");
}

TEST(Format, ShowsAndReportsAFaultyPlaceholder) {
  for (const char* text : {"a {1} b", "{", "{x}", "{-1}", "{0:q2}", "{0,99999999}"}) {
    // Cleared for each text, so that the count below belongs to this one alone.
    Problems::Clear();
    EXPECT_EQ(Format(text, 5), text);
    EXPECT_EQ(Problems::All().size(), 1u) << text;
  }
}

TEST(Format, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("1.5"), 1.5f);
  for (const char* text : {"", "1x", "+-1", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Utf8, CountsTrimsAndSurvivesBrokenBytes) {
  // The emoji counts as two, as in UTF-16, so a prefix of 3 has no room for it and stops before
  // it.
  EXPECT_EQ(Utf8::Length("a한😀"), 4);
  EXPECT_EQ(Utf8::Prefix("a한😀", 3), "a한");
  EXPECT_EQ(Utf8::Trim("\u3000 a b\n"), "a b");
  for (const char* text : {"\xE3\x81", "\xC0\x80", "\xED\xA0\x80", "\x80"}) EXPECT_FALSE(Utf8::IsValid(text));
}

TEST(DateTime, WritesAndReadsIsoWithTheOffsetOfThatDate) {
  const FixedClock clock(DateTime(2027, 7, 1, 12, 30, 5).AddMilliseconds(250));
  EXPECT_EQ(DateTime::Now().ToIso(), "2027-07-01T12:30:05.25+02:00");
  EXPECT_EQ(Format("{0:yyyyMMdd_HHmmss}", DateTime::UtcNow()), "20270701_103005");
  // 03:00 at +09:00 is 18:00 UTC on the day before, which is 19:00 at the winter offset, though
  // the clock stands in summer.
  EXPECT_EQ(DateTime::Parse("2027-01-01T03:00:00.1234567+09:00")->ToIso(), "2026-12-31T19:00:00.1234567+01:00");
  for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999", "2027-03-28T03:00:00+02:00"}) {
    EXPECT_EQ(DateTime::Parse(text)->ToIso(), text);
  }
  for (const char* text : {"", "2027-02-29", "0000-01-01", "2027-01-01T24:00:00", "2027-01-01T10:00:00x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
  const DateTime leap(2028, 1, 31, 8);
  EXPECT_EQ(leap.AddDays(29), DateTime(2028, 2, 29, 8));
  EXPECT_EQ(leap.DayOfWeek(), Weekday::Monday);
  // 31 January is day 31, and 335 days on is day 366 of a leap year.
  EXPECT_EQ(leap.AddDays(335).DayOfYear(), 366);
  EXPECT_EQ(leap.AddDays(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTime().AddSeconds(-1), DateTime::MinValue());
}

}  // namespace
