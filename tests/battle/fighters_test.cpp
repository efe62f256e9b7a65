/*
 * Plays short battles through the game's own frames and checks what fighters, boons, spells and
 * throws leave behind. A test starts from a JSON record, enters a stage, spawns its own foes, and
 * then steps or waits before it reads the hero, the stage and the user record. Start comes first
 * because the record sets the hero's strength, and held fire or changed stats follow EnterEmpty so
 * that they act on the stage under test. Where one source of damage is measured, the others are
 * held back.
 */
#include "battle/fighters/status_effect.h"
#include "battle/weapons/spell_object.h"
#include "battle/weapons/thrown_weapon.h"
#include "game/tables/game_data.h"
#include "platform/format.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "tests/battle/battle_test.h"

class FightersTest : public BattleTest {
 protected:
  // The default of 600 seconds outlasts these tests, so only a boon given a shorter time can run
  // out during one.
  static void GiveSpell(SpellBoonType type, const char* key, float seconds = 600) {
    hero().AddSpellBoon(std::make_shared<SpellBoonData>(SpellBoonData{type, key, seconds}));
  }
  static void GiveThrow(ThrownEnhance enhancement) {
    const ChoiceData card{.type = ChoiceType::Throw, .key = static_cast<int>(enhancement), .r = 600};
    hero().AddThrownBoon(std::make_shared<ChoiceData>(card));
  }
  // Cooldowns of 1000 keep the spell and the throw from going off by themselves during a wait. A
  // Shot called directly still goes off.
  static void HoldFire() { hero().spell->cool_remain = hero().thrown->cool_remain = 1000; }
};

TEST_F(FightersTest, TheHeroHealsAtMostFiveTimesASecond) {
  Start(R"({"tut": -1})");
  EnterEmpty();
  EXPECT_EQ(Plain(hero().stat.hp), 600);
  hero().AddHP(-100, false);
  hero().cnt_regen = 0;
  // Sixty calls raise cnt_regen to 60, yet health goes from 500 to only 510, which fits five heals
  // of 2 within the second.
  for (int frame = 0; frame < 60; ++frame) {
    hero().RegenHP();
    game->Step();
  }
  EXPECT_EQ(hero().cnt_regen, 60);
  EXPECT_FLOAT_EQ(Plain(hero().hp_cur), 510);

  // From here the game has to heal by itself. After a first wait to get going, two seconds must
  // bring 20, the same 10 a second as the calls by hand.
  user().rcd_int[Hero::kAutoRegenItem] = 1;
  game->Wait(3.3);
  const float before = Plain(hero().hp_cur);
  game->Wait(2);
  EXPECT_FLOAT_EQ(Plain(hero().hp_cur), before + 20);
}

TEST_F(FightersTest, EffectsRenewWeakenAndEndWithTheirBearer) {
  Start(R"({"tut": -1})");
  EnterEmpty(StageMode::Normal, 20);
  HoldFire();
  Enemy& enemy = Spawn(UnitType::Zako0, 40);
  // A copy, since the effects change enemy.stat in place and the test compares with the speed from
  // before.
  const StatData healthy = enemy.stat;
  enemy.AddEffect(SpellElement::Fire, {.mag = 5});
  enemy.AddEffect(SpellElement::Ice, {});
  EXPECT_EQ(enemy.GetDefaultColor(), (Color{0.6f, 0.2f, 0.7f, 3}));
  EXPECT_NEAR(enemy.stat.spd, healthy.spd * 0.1f, 1e-5f);

  game->Wait(2);
  // A second Fire renews the one that burns instead of joining it or passing on its mag of 500.
  // After the next wait the Ice is 3.1 seconds old, has ended and has given back the exact speed,
  // so the one effect left is the Fire.
  enemy.AddEffect(SpellElement::Fire, {.mag = 500});
  game->Wait(1.1);
  ASSERT_EQ(enemy.fxs.size(), 1u);
  EXPECT_FLOAT_EQ(Plain(enemy.fxs[0]->adata->mag), 1);
  EXPECT_EQ(enemy.stat.spd, healthy.spd);

  enemy.Stun();
  Kill(enemy);
  // A dead foe takes no new effect and shows no stun, so the count stays at 1.
  enemy.AddEffect(SpellElement::Dark, {});
  enemy.Stun();
  EXPECT_EQ(enemy.fxs.size(), 1u);
  EXPECT_FALSE(enemy.go_stun->active_self());

  ASSERT_TRUE(PlayUntil([&] { return !enemy.IsActive(); }, 2));
  // The same address proves that a fallen foe's object is used again, here for another type.
  // Effects, rotation and movement of its former life must not reach the new one.
  ASSERT_EQ(&Spawn(UnitType::Rock), &enemy);
  const Vec2 place = enemy.position();
  game->Wait(0.5);
  EXPECT_TRUE(enemy.fxs.empty());
  EXPECT_EQ(enemy.node()->local_rotation(), 0);
  EXPECT_EQ(enemy.position(), place);
}

TEST_F(FightersTest, AStunnedFoeDoesNotStrikeBackAndAJumpEndsWithTheStage) {
  Start(R"({"tut": -1})");
  EnterEmpty(StageMode::Normal, 20);
  HoldFire();
  game->Wait(3);
  Enemy& boss = Spawn(UnitType::Boss, 0.05f);
  // Without evasion the boss cannot dodge the hero's blow. Fire is held, so the damage comes from
  // the clash itself, and the stunned boss must leave the hero at full health.
  boss.stat.df.eva = 0;
  boss.Stun();
  game->Wait(0.05);
  EXPECT_LT(boss.hp_cur, boss.stat.hp);
  EXPECT_EQ(hero().hp_cur, hero().stat.hp);

  // The clash has set off a jump that is still running. Entering a stage must stop it, or the hero
  // would not be near 0.13 a tenth of a second later.
  ASSERT_TRUE(hero().co_impulse);
  EnterEmpty();
  game->Wait(0.1);
  EXPECT_NEAR(hero().position().x, 0.13f, 0.03f);
}

TEST_F(FightersTest, BoonsReplaceStackAndExpire) {
  Start(R"({"tut": -1})");
  EnterEmpty();
  // Six spell boons are given but five remain, because Ice takes the place of Fire while both
  // Count boons stay. When Ice runs out after its one second, Fire does not come back and four are
  // left.
  GiveSpell(SpellBoonType::Element, "Fire");
  GiveSpell(SpellBoonType::Element, "Ice", 1);
  GiveSpell(SpellBoonType::Method, "Fall");
  for (const char* key : {"Count", "Count", "Cool"}) GiveSpell(SpellBoonType::Enhance, key);
  for (int i = 0; i < 5; ++i) GiveThrow(ThrownEnhance::Cool);

  const SpellObject& spell = *hero().spell;
  EXPECT_EQ(user().hero.spellBoons.size(), 5u);
  EXPECT_EQ(spell.el, SpellElement::Ice);
  EXPECT_EQ(spell.GetCount(), 24);
  EXPECT_EQ(spell.cooldown, 4);
  EXPECT_EQ(hero().thrown->cooldown, 0.5f);
  game->Wait(1.3);
  EXPECT_EQ(spell.el, SpellElement::None);
  EXPECT_EQ(user().hero.spellBoons.size(), 4u);
}

TEST_F(FightersTest, SpellsAndThrowsHitWhatStandsNextToTheHero) {
  Start(R"({"tut": -1, "hero": {"stat_soul": {"hp": 90000}}})");
  // The empty name selects the plain throw, the other three a method for the spell.
  for (const char* method : {"Curved", "Flat", "Fall", ""}) {
    for (const UnitType type : {UnitType::Meteo, UnitType::Boss}) {
      SCOPED_TRACE(testing::Message() << method << ' ' << static_cast<int>(type));
      EnterEmpty();
      HoldFire();
      hero().StopToRun();
      Enemy& target = Spawn(type, 0.4f);
      // Neither side may move or act on its own, so that a hit comes from the shot and the hero
      // ends unhurt.
      target.StopAllRoutines();
      target.StopToRun();
      if (*method) GiveSpell(SpellBoonType::Method, method);
      const auto is_hurt = [&] { return target.hp_cur < target.stat.hp || stage().rcd_damage > 0; };
      // A rain scatters widely, so it gets more tries.
      for (int tries = std::string_view(method) == "Fall" ? 8 : 1; tries > 0 && !is_hurt(); --tries) {
        *method ? hero().spell->Shot() : hero().thrown->Shot();
        HoldFire();
        game->Wait(1.5);
      }
      EXPECT_TRUE(is_hurt());
      EXPECT_EQ(hero().hp_cur, hero().stat.hp);
    }
  }
}

TEST_F(FightersTest, AThrowPassesThroughOneFoeForEachBoonAndBouncesBack) {
  Start(R"({"tut": -1})");
  EnterEmpty();
  hero().StopToRun();
  GiveThrow(ThrownEnhance::Penetration);
  GiveThrow(ThrownEnhance::Power);
  // Four foes stand on one spot, but with one Penetration boon the weapon passes the first and
  // turns back at the second.
  for (int i = 0; i < 4; ++i) Spawn(UnitType::Meteo, 0.45f);
  // Sparks that outlive the test, so that every burst can be counted.
  ParticleSystem& sparks = *stage().pss_attack.front();
  sparks.lifetime = 1000;
  sparks.variation = 0;
  sparks.max_particles = 1000;
  // A burst adds 10 sparks. The starting count is taken when the lambda is made, so this must come
  // before the shot.
  const auto bursts = [&sparks, before = sparks.particles().size()] {
    return (sparks.particles().size() - before) / 10;
  };
  hero().thrown->Shot();
  HoldFire();
  const ThrownWeapon& copy = *stage().throwing.front();
  ASSERT_TRUE(PlayUntil([] { return stage().rcd_damage > 0; }, 1));
  ASSERT_TRUE(PlayUntil([&copy] { return copy.ehc_penetration < 0; }, 1));
  // One where it struck the second foe, and one where the weapon is.
  EXPECT_EQ(bursts(), 3);
  const float hit_at = copy.node()->position().x;
  game->Wait(0.4);
  EXPECT_TRUE(copy.node()->active());
  EXPECT_LT(copy.node()->position().x, hit_at);
  game->Wait(1);
  EXPECT_FALSE(copy.node()->active());
  EXPECT_EQ(bursts(), 4);
  // Two hits of 10 * 1.5 * 0.25 * 1.2 = 4.5 make 9, so the other two foes and the way back add no
  // damage.
  EXPECT_FLOAT_EQ(Plain(stage().rcd_damage), 2 * 10 * 1.5f * 0.25f * 1.2f);
}

TEST_F(FightersTest, BlowsGoOnAndNobodyPassesThroughAnyBoss) {
  Start(
      R"({"tut": -1, "hero": {"stat_soul": {"hp": 1000000}, "spirits": [{"id": 0, "r": 9000}, {"id": 1, "r": 9000}]}})");
  for (int level = 0; level < 260; level += StageMeta::StageUnit) {
    EnterEmpty(StageMode::Normal, level);
    Enemy& boss = Spawn(UnitType::Boss, 1);
    SCOPED_TRACE(boss.node()->name);
    boss.hp_cur = boss.stat.hp = 1e9f;
    boss.stat.of = {};
    int blows = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      // A blow shows as a frame in which the hero's speed drops from above zero to exactly zero,
      // so the speed has to be read before the step.
      const bool was_running = hero().rigid->velocity.x > 0;
      game->Step();
      blows += was_running && hero().rigid->velocity.x == 0;
      ASSERT_LT(hero().position().x, boss.position().x);
      for (const Spirit* spirit : stage().spirits) ASSERT_LT(spirit->position().x, boss.position().x);
    }
    EXPECT_GE(blows, 5);
  }
}

TEST_F(FightersTest, SavedSpiritsTakeTheHerosFullStatsAndLeaveInTime) {
  Start(R"({"tut": -1, "hero": {"stat_soul": {"hp": 40}, "spirits": [{"id": 0, "r": 8}, {"id": 1, "r": 60}]}})");
  EnterEmpty();
  ASSERT_EQ(stage().spirits.size(), 2u);
  // Held as Ref because the list drops a spirit that leaves. A Ref turns false once its spirit is
  // destroyed, which the last check relies on.
  const Ref<Spirit> first = stage().spirits[0], second = stage().spirits[1];
  // The 1000 is the hero's health with the saved soul points, against 600 without them, so these
  // must count before a spirit takes its share.
  EXPECT_NEAR(Plain(first->hp_cur), 1000 * 0.032f * static_cast<float>(first->meta->hp), 0.01f);

  game->Wait(8.3);
  EXPECT_THAT(stage().spirits, testing::ElementsAre(second));
  Kill(*second);
  EXPECT_TRUE(user().hero.spirits.empty());
  game->Wait(2.5);
  EXPECT_FALSE(first || second);
}

TEST_F(FightersTest, AGodsSoulBonusHoldsAtAnyLevel) {
  Start(R"({"tut": -1})");
  for (const GodMeta& god : GameData::meta().godArr) {
    if (god.e.soul > 0) user().hero.god = std::make_shared<GodData>(GodData{god.id, 60});
  }
  ASSERT_TRUE(user().hero.god);
  EnterEmpty();
  // Two billion is close to the 2,147,483,647 that a 32-bit int can hold, so the level leaves
  // little room for sums in that type.
  stage().level = 2'000'000'000;
  Kill(Spawn(UnitType::Soul));
  // Dividing by a billion and by the god's bonus must leave a whole number of at least 7, with a
  // little room for float error.
  const float rolled = Plain(stage().rcd_soul) / 1e9f / (1 + user().hero.god->GetEquipEffect().soul);
  EXPECT_NEAR(rolled, std::round(rolled), 1e-3f);
  EXPECT_GE(rolled, 6.99f);
}

TEST_F(FightersTest, NobodySlipsThroughInACrowd) {
  Start(R"({"tut": -1, "hero": {"stat_soul": {"hp": 1000000, "def": 100000, "res": 100000}}})");
  for (int level = 10; level < 260; level += 15) {
    EnterEmpty(StageMode::Normal, level);
    for (int i = 0; i < Stage::Max_Enemy; ++i) {
      Spawn(std::array{UnitType::Zako0, UnitType::Zako1, UnitType::Rock}[i % 3], 1 + 0.17f * static_cast<float>(i));
    }
    for (int frame = 0; frame < 15 * 60; ++frame) {
      game->Step();
      for (const Enemy* enemy : stage().enemies) {
        // The hero may run past a fallen foe, so only living ones in play count.
        if (!enemy->IsActive() || enemy->didDied) continue;
        ASSERT_LT(hero().position().x, enemy->position().x) << enemy->node()->name << " at level " << level;
      }
    }
  }
}

// A change to the rules, the colliders or the order of the rolls moves these figures: pin them anew when that is meant.
// The species are the test's own, so that balancing does not.
TEST_F(FightersTest, OneSeedGivesOneFight) {
  Start(R"({"tut": -1, "hero": {"spellBoons": [{"t": 1, "k": "Fire", "r": 600}]}})");
  static const Race walker{
      .nick = "slime", .hp = 12, .tuf = 10, .spd = 6, .atk = 9, .acc = 9, .def = 9, .eva = 9, .crr = 9};
  static const Race archer{
      .nick = "slime", .hp = 8, .spd = 4, .aspd = 5, .atk = 9, .acc = 9, .bullet = "arrow", .btype = "p"};
  // The seed comes before Enter, so the rolls made on entering follow from it too. The species are
  // set afterwards, and are static because the stage holds them by pointer.
  Random::Seed(7);
  stage().Enter(StageMode::Normal, 2);
  stage().co_spawnItem.Stop();
  stage().data.z0 = &walker;
  stage().data.z1 = &archer;
  game->Wait(40);
  EXPECT_EQ(Format("x {0:f2}, health {1}, soul {2}, gold {3}", hero().position().x, hero().hp_cur, stage().rcd_soul,
                   stage().rcd_gold),
            "x 28.98, health 474, soul 1.27a, gold 3");
}
