#pragma once

#include <gmock/gmock.h>

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/item_object.h"
#include "battle/fighters/spirit.h"
#include "battle/stage/stage.h"
#include "game/player/user.h"
#include "platform/frame_time.h"
#include "tests/support/game_test.h"

/// Plays the real game, with a hand on the stage.
class BattleTest : public GameTest {
 protected:
  static Stage& stage() { return *Stage::inst(); }
  static Hero& hero() { return *Hero::inst(); }
  static UserData& user() { return *User::data(); }
  static float Plain(const BigNumber& number) { return static_cast<float>(number); }

  /// Enters a stage in which nothing appears by itself.
  static void EnterEmpty(StageMode mode = StageMode::Normal, int level = 0) {
    stage().Enter(mode, level);
    stage().co_spawnEnemy.Stop();
    stage().co_spawnItem.Stop();
  }

  static Enemy& Spawn(UnitType type, float ahead = 3) {
    Enemy& enemy = *FirstHidden(stage().enemies);
    stage().SpawnEnemy(ahead, 0, type);
    return enemy;
  }

  static void Kill(Unit& unit) { unit.AddHP(-unit.stat.hp * 2.0f, false); }

  /// Plays until the condition holds, and tells whether it did within that many seconds.
  bool PlayUntil(const std::function<bool()>& condition, int seconds) {
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) game->Step();
    return condition();
  }
};
