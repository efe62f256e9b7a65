#pragma once

#include "game/player/user.h"
#include "tools/playtest/driver.h"

/// The game in the middle of a fight, for a player who has something of everything. It lasts until the process ends.
inline Driver& RunningGame() {
  static Driver* const game = [] {
    auto* driver = new Driver({.record = Json::Parse(R"({
      "tut": -1, "attCheck": true, "stageHigh": 30, "coupons": ["a"], "rcd_int": {"gacha": 3}, "rcd_gacha": [1, 5],
      "hero": {
        "god_lvs": [1], "art_lvs": [1], "spr_lvs": [1], "god": {"id": 0, "r": 1e6}, "artifact": {"id": 0, "r": 1e6},
        "spirits": [{"id": 0, "r": 1e6}], "thrownBoons": [{"type": 6, "key": 1, "r": 1e6}],
        "spellBoons": [{"t": 0, "k": "Fall", "r": 1e6}, {"t": 2, "k": "Count", "r": 1e6}]
      }
    })")});
    driver->Start();
    return driver;
  }();
  return *game;
}
