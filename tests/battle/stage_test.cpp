/*
 * Follows a stage from entry to result and checks what a win, a loss or an interruption does to
 * level, rewards, speed of time and the saved record. Tests shorten the way by setting the stage
 * clock to 0 or killing a unit directly, then wait a little over two seconds for the result to
 * play out. That result runs on while other things happen, so several tests enter a stage, open a
 * window or restart in the middle of it. Gems, gold, souls and bests are read from the user
 * record, the level from the stage.
 */
#include "foundation/string_ex.h"
#include "game/tables/race.h"
#include "meta/boons/choice_panel.h"
#include "meta/main_screen/main_scene_panel.h"
#include "meta/stages/result_panel.h"
#include "tests/battle/battle_test.h"
#include "ui/windows/um.h"

class StageTest : public BattleTest {
 protected:
  static ResultPanel& result() { return *UM::Get<ResultPanel>(); }

  // A clock at 0 brings the boss within a second. A failed ASSERT leaves only this helper, and the
  // caller goes on. The result is still running on return, so a caller that needs its end has to
  // wait for it.
  void WinAgainstTheBoss() {
    stage().time = 0;
    ASSERT_TRUE(PlayUntil([] { return stage().boss != nullptr; }, 1));
    Kill(*stage().boss);
  }
};

TEST_F(StageTest, KillingTheBossAdvancesOnce) {
  Start(R"({"tut": -1})");
  EnterEmpty();
  game->Wait(59.7);
  EXPECT_FALSE(stage().boss);
  game->Wait(0.5);
  ASSERT_TRUE(stage().boss);
  // The boss arrives once the first minute is over, and the clock starts again at 60 for the fight
  // with it.
  EXPECT_NEAR(stage().time, 60, 0.35);
  EXPECT_NEAR(Plain(stage().boss->stat.hp), 0.21f * 215 * static_cast<float>(stage().data.b->hp), 0.01f);

  UM::HideWindows();
  const UserData before = user();
  Kill(*stage().boss);
  // Both die with no frame in between, but the win was decided first: it is not turned into a
  // failure, and the rewards are paid once.
  Kill(hero());
  EXPECT_FLOAT_EQ(Time::scale(), 0.15f);
  game->Wait(2.1);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(stage().level, 1);
  EXPECT_EQ(user().stageHigh, 1);
  EXPECT_EQ(user().gem, before.gem + 100);
  EXPECT_EQ(user().gold, before.gold + 2);
  EXPECT_EQ(result().txt_result->text(), StringEx::L("Success"));
  EXPECT_EQ(hero().hp_cur, hero().stat.hp);
}

TEST_F(StageTest, DeathAndTheBossOutlastingTheClockLose) {
  Start(R"({"tut": -1})");
  EnterEmpty();
  Kill(hero());
  game->Wait(2.1);
  EXPECT_EQ(result().txt_result->text(), StringEx::L("Failed..."));
  EXPECT_FALSE(hero().didDied);

  result().Hide();
  EnterEmpty();
  // With a boss still alive at time 0 the stage is lost, so neither the level nor the best moves.
  Spawn(UnitType::Boss);
  stage().time = 0;
  game->Wait(2.3);
  EXPECT_TRUE(result().isActive());
  EXPECT_EQ(stage().level, 0);
  EXPECT_EQ(user().stageHigh, 0);
}

TEST_F(StageTest, RepeatingStaysButStillPaysANewBest) {
  Start(R"({"tut": -1, "gem": 0})");
  UM::Scene<MainScenePanel>()->tg_repeat->SetOn(true);
  // Both wins stay at level 0. The first sets a new best and pays 100 gems, the second finds that
  // best already reached and pays no more.
  for (int run = 0; run < 2; ++run) {
    WinAgainstTheBoss();
    game->Wait(2.1);
    EXPECT_EQ(stage().level, 0);
    EXPECT_EQ(user().stageHigh, 1);
    EXPECT_EQ(user().gem, 100);
  }

  // The toggle counts as it stands when the result ends.
  for (const bool repeats : {false, true}) {
    WinAgainstTheBoss();
    // The first round turns the toggle off after the win and moves on from 0 to 1. The second
    // turns it on again and stays at 1.
    UM::Scene<MainScenePanel>()->tg_repeat->SetOn(repeats);
    game->Wait(2.1);
    EXPECT_EQ(stage().level, 1);
  }
}

TEST_F(StageTest, TicketStagesPayOnALossAndNeed101Chests) {
  Start(R"({"tut": -1, "gold": 0, "soul": {"n": 0, "u": 0}})");
  EnterEmpty(StageMode::soul);
  user().soul = 0;
  Kill(Spawn(UnitType::Soul));
  const float chest = Plain(user().soul);
  EXPECT_THAT(chest, testing::AllOf(testing::Ge(70), testing::Le(140)));
  stage().time = 0;
  game->Wait(2.3);
  // A chest of, say, 70 souls counts once when it falls and 30 times more at the end: 70 * 31 =
  // 2170. One chest is too few for a new best.
  EXPECT_NEAR(Plain(user().soul), chest * 31, 0.1f);
  EXPECT_EQ(user().stageHighSoul, 0);
  EXPECT_EQ(UM::Scene<MainScenePanel>()->txt_soul->text(), user().soul.ToString());

  EnterEmpty(StageMode::gold, 3);
  user().gold = 0;
  for (int chests = 0; chests < 101; ++chests) {
    // Checked before each kill, so the stage must still be running after 100 chests. The 101st
    // ends it.
    ASSERT_FALSE(stage().isResulting) << chests;
    Kill(Spawn(UnitType::Gold));
    game->Wait(0.2);
  }
  game->Wait(2.1);
  // The 101 picked up on the way and (101 chests + level 3) * 30 = 3120 at the end make 3221.
  EXPECT_EQ(user().gold, 101 + (101 + 3) * 30);
  EXPECT_EQ(user().stageHighGold, 4);
  EXPECT_EQ(stage().mode, StageMode::Normal);
}

TEST_F(StageTest, TheMeteorPaysRunesWithoutOverflow) {
  Start(R"({"tut": -1})");
  BigNumber vast = 5;
  vast.u = 60;
  // Runes add up over the rounds: 16, then 16 + 19 = 35. The last damage is 5 * 1000^60, far
  // beyond an int, and the total must stop at INT32_MAX instead of wrapping.
  for (const auto& [damage, runes] : {std::pair<BigNumber, int>{500, 16}, {5000, 16 + 19}, {vast, INT32_MAX}}) {
    EnterEmpty(StageMode::rune);
    stage().GetNearestEnemy({})->AddHP(-damage, false);
    stage().Result(true);
    EXPECT_EQ(user().rune, runes);
    EXPECT_EQ(user().hi_rune, damage);
  }
}

TEST_F(StageTest, EnteringDuringAResultKeepsItAndEndsTheSlowMotion) {
  Start(R"({"tut": -1, "gem": 0})");
  WinAgainstTheBoss();
  game->Wait(1);
  // The win is a second old and its slow motion still on. Entering must restore the speed at once,
  // and the old result must neither show its window nor pull the hero out of the gold stage later,
  // while level and gems stay won.
  EnterEmpty(StageMode::gold);
  EXPECT_EQ(Time::scale(), 1);
  game->Wait(2);
  EXPECT_EQ(stage().mode, StageMode::gold);
  EXPECT_FALSE(result().isActive());
  EXPECT_EQ(user().stageCur[0], 1);
  EXPECT_EQ(user().gem, 100);
}

TEST_F(StageTest, LeavingDuringAResultLosesNothing) {
  Start(R"({"tut": -1, "gem": 0})");
  WinAgainstTheBoss();
  game->Wait(0.5);
  // What changes from here on can only reach the next launch by a save at quitting, which a record without a nickname
  // never gets: as after a crash.
  user().nick.clear();
  const Json record = Restart("start\nrecord").back()["record"];
  EXPECT_EQ(record["stageHigh"].AsInt(), 1);
  EXPECT_EQ(record["gem"].AsInt(), 100);
}

TEST_F(StageTest, TheEndOfAResultLeavesAnOpenBoonWindowPaused) {
  Start(R"({"tut": -1})");
  stage().Result(false);
  // The item opens the choice window, which stops time. The result ends meanwhile and must leave
  // the scale at 0 rather than set it back to 1.
  stage().SpawnItem(hero().position().x - 1, ItemType::Choice);
  game->Wait(2.1);
  ASSERT_TRUE(UM::Get<ChoicePanel>()->isActive());
  EXPECT_EQ(Time::scale(), 0);
}

TEST_F(StageTest, EveryRowOfTheTableCanBePlayed) {
  Start(R"({"tut": -1, "stageHigh": 260, "hero": {"stat_soul": {"hp": 1000000, "def": 90000, "res": 90000}}})");
  for (int level = 0; level < 260; level += StageMeta::StageUnit) {
    EnterEmpty(StageMode::Normal, level);
    for (const UnitType type : {UnitType::Zako0, UnitType::Zako1, UnitType::Boss}) Spawn(type);
    game->Wait(3);
    EXPECT_EQ(stage().level, level);
  }
}

TEST_F(StageTest, WhatTheTablesLackIsIgnoredButKept) {
  Start(R"({"tut": -1, "hero": {
      "equip_now": [900, 50, 900, 900, 900, 900, 900, 1, 2], "equip_lvs": [0, 0, 0, 0, 0, 0, 0, 5, 5],
      "god_lvs": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9],
      "god": {"id": 29, "r": 50}, "artifact": {"id": -1, "r": 50},
      "spirits": [{"id": 5000, "r": 50}, {"id": 0, "r": 50}]}})");
  EnterEmpty();
  Kill(Spawn(UnitType::Zako0));
  game->Wait(5);
  EXPECT_NEAR(Plain(hero().GetPower()), 160, 0.01f);
  // Only the spirit with a known id takes part, yet the record keeps both.
  EXPECT_EQ(stage().spirits.size(), 1u);

  const HeroData& kept = user().hero;
  EXPECT_THAT(kept.equip_now, testing::ElementsAre(900, 50, 900, 900, 900, 900, 900, 1, 2));
  EXPECT_EQ(kept.god_lvs.at(29), 9);
  EXPECT_TRUE(kept.god && kept.artifact);
  ASSERT_EQ(kept.spirits.size(), 2u);
  // The unknown spirit keeps its full 50 seconds, while the known one has lost about the 5 that
  // were played.
  EXPECT_EQ(kept.spirits[0]->r, 50);
  EXPECT_LT(kept.spirits[1]->r, 46);
}
