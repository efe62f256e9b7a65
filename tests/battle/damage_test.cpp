/*
 * Checks the arithmetic of damage and of stage levels on fixed numbers, with no game running.
 */
#include <gtest/gtest.h>

#include "battle/fighters/stat_data.h"
#include "battle/stage/stage.h"

TEST(Damage, FollowsTheFormula) {
  const struct {
    AttackData attack;
    ResistData defence;
    float damage;
    bool is_critical;
  } cases[] = {
      {{.atk = 10}, {}, 12, false},
      {{.atk = 10}, {.def = 19}, 5, false},
      {{.atk = 10}, {.def = 999}, 1, false},
      {{}, {}, 1, false},
      {{.atk = 10, .mag = 20}, {.def = 19, .res = 39}, 15, false},
      {{.atk = 2e9f}, {.def = 4e9f}, 1e9f, false},
      {{.atk = 10, .cri = 1000}, {}, 12, false},
      {{.atk = 10, .cri = 70}, {.crr = 9}, 12 * 8.5f, true},
      {{.atk = 10}, {.crr = 9}, 12, false},
  };
  // Physical and magical parts are resisted apart and then added, 5 + 10 = 15, and 1 is the least.
  // A critical hit needs both `cri` and `crr`: 1000 against none stays at 12, while 70 against 9
  // gives 12 * 8.5 = 102.
  for (const auto& c : cases) {
    const auto [damage, is_critical] = c.attack.GetResisted(c.defence);
    EXPECT_NEAR(static_cast<float>(damage), c.damage, c.damage * 1e-5f);
    EXPECT_EQ(is_critical, c.is_critical) << c.damage;
  }
}

TEST(Damage, LevelsSetStrengthIncomeAndRow) {
  EXPECT_FLOAT_EQ(Stage::GetPower(0), 0.21f);
  EXPECT_NEAR(Stage::GetPower(5), 0.46143f, 1e-4f);
  EXPECT_NEAR(static_cast<float>(Stage::ResourcePerMinute(10).first), 17 * 2 * 60 * 0.78f, 0.01f);
  // Five levels share a row and 52 rows repeat: 259 / 5 = 51, and 260 / 5 = 52 wraps to 0.
  for (const auto& [level, row] : {std::pair{4, 0}, {5, 1}, {259, 51}, {260, 0}}) {
    EXPECT_EQ(StageMeta::GetModifiedIndex(level), row);
  }
}
