/*
 * Converts dates and spans to and from text. `Parse` moves a `DateReader` through the input; the
 * reader carries on after a mismatch and `Parse` looks at `ok` at the end, so values read in
 * between may be meaningless. `ToIso` builds on `ToString` and adds the fraction and the zone.
 */
#include <algorithm>

#include "platform/clock.h"
#include "platform/format.h"

namespace {

/// Walks through a date text. After the first mismatch `ok` stays false.
struct DateReader {
  std::string_view rest;
  bool ok = true;

  bool Skip(char mark) {
    if (!rest.starts_with(mark)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(char mark) { ok &= Skip(mark); }
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  // Wants exactly `digits` digits: "7-" fails where two are due. On failure it still returns what
  // it read and only clears `ok`.
  int Number(int digits, int least, int most) {
    int number = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) number = number * 10 + rest[0] - '0';
    ok &= digits == 0 && number >= least && number <= most;
    return number;
  }

  TimeSpan HoursAndMinutes() {
    const int hours = Number(2, 0, 23);
    // The colon is optional, so "+0930" and "+09:30" read alike.
    Skip(':');
    return TimeSpan::FromMinutes(hours * 60 + Number(2, 0, 59));
  }

  TimeSpan TimeOfDay() {
    int64_t ticks = HoursAndMinutes().Ticks();
    if (Skip(':')) ticks += Number(2, 0, 59) * TimeSpan::kTicksPerSecond;
    if (Skip('.')) {
      // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000 ticks.
      // After seven digits `place` is 0, so further ones are consumed without effect.
      for (int64_t place = TimeSpan::kTicksPerSecond / 10; AtDigit(); place /= 10) ticks += Number(1, 0, 9) * place;
    }
    return TimeSpan(ticks);
  }

  std::optional<TimeSpan> Offset() {
    if (Skip('Z')) return TimeSpan();
    if (Skip('+')) return HoursAndMinutes();
    if (Skip('-')) return -HoursAndMinutes();
    return std::nullopt;
  }
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateReader reader{text};
  const int year = reader.Number(4, 1, 9999);
  reader.Expect('-');
  const int month = reader.Number(2, 1, 12);
  reader.Expect('-');
  const int day = reader.Number(2, 1, 31);
  DateTime time(year, month, day);
  // `Number` lets 31 pass in every month; a day that the month lacks shows by not coming back from
  // the built date.
  if (time.Day() != day) return std::nullopt;
  if (reader.Skip('T') || reader.Skip(' ')) {
    time = time + reader.TimeOfDay();
    const std::optional<TimeSpan> offset = reader.Offset();
    // An unset stamp stays unset in every zone.
    if (offset && time != MinValue()) time = (time - *offset).ToLocalTime();
  }
  if (!reader.ok || !reader.rest.empty()) return std::nullopt;
  return time;
}

std::string DateTime::ToIso() const {
  std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
  if (const int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond; fraction != 0) {
    text += Format(".{0:D7}", fraction);
    // 2,500,000 ticks give ".2500000", cut to ".25". The fraction is not zero, so a digit always
    // remains after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind_ != Kind::Local) return kind_ == Kind::Utc ? text + "Z" : text;
  // Subtraction ignores the kinds, so this is the zone's offset. The sign is taken from the whole
  // span, because at minus 30 minutes the hours are 0 and would lose it.
  const TimeSpan offset = *this - ToUniversalTime();
  return Format("{0}{1}{2:D2}:{3:D2}", text, offset < TimeSpan() ? "-" : "+", std::abs(offset.Hours()),
                std::abs(offset.Minutes()));
}

std::string DateTime::ToString(std::string_view pattern) const {
  constexpr std::string_view kLetters = "yMdHms";
  const int parts[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
  std::string text;
  while (!pattern.empty()) {
    const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    if (const size_t part = kLetters.find(pattern[0]); part != kLetters.npos) {
      // `kLetters` and `parts` share one order. In 2024 "yy" gives 24; in March "MM" gives "03"
      // and "M" gives "3". Numbers wider than the run are not cut.
      const std::string digits = std::to_string(part == 0 && run <= 2 ? parts[0] % 100 : parts[part]);
      text.append(run - std::min(run, digits.size()), '0').append(digits);
    } else {
      text += pattern.substr(0, run);
    }
    pattern.remove_prefix(run);
  }
  return text;
}

std::string TimeSpan::ToString() const {
  // Every part of a negative span is negative, so the span is turned positive first and the sign
  // written once.
  if (ticks_ < 0) return "-" + (-*this).ToString();
  return Format(Days() > 0 ? "{0}.{1:D2}:{2:D2}:{3:D2}" : "{1:D2}:{2:D2}:{3:D2}", Days(), Hours(), Minutes(),
                Seconds());
}
