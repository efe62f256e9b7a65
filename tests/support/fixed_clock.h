#pragma once

#include <cstdlib>
#include <ctime>

#include "platform/clock.h"

/// Holds the wall clock at a local time, in a zone at UTC+1 with summer time, for as long as it lives.
class FixedClock {
 public:
  explicit FixedClock(DateTime local) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    Set(local);
  }
  ~FixedClock() {
    WallClock::SetSource({});
    unsetenv("TZ");
    tzset();
  }

  void Set(DateTime local) const {
    WallClock::SetSource([utc = local.ToUniversalTime()] { return utc; });
  }
};
