/*
 * Plays the guide quest from a new record to its end by tapping, and checks how daily and
 * repeating quests pay, sort and light their badge. The guide's steps are a table of actions: one
 * helper repeats an action until the claim button appears, another claims and checks that the step
 * has moved on. The other quests have their progress set directly, just below or at their targets.
 */
#include "game/tables/game_data.h"
#include "meta/quests/guide_quest.h"
#include "tests/meta/window_test.h"

namespace {

class Guide : public WindowTest {
 protected:
  /// Repeats `action`, picking boons and closing what pops up, until the step can be claimed.
  void PlayUntilClaimable(const Action& action) {
    // The limit ends a step that cannot be completed. The claim that follows then fails and names
    // the step.
    for (int tries = 0; tries < 2000 && !Driver::Find("GuideQuest/btn"); ++tries) {
      CloseRewards();
      game->TryTap("ChoicePanel/ChoiceItem");
      action();
      game->Wait(0.2);
    }
  }

  void Claim(int step) {
    ASSERT_TRUE(Driver::Find("GuideQuest/btn")) << "stuck in step " << step;
    // Something may still cover the button. Rewards and windows are closed one at a time, and a
    // second passes when there is nothing to close.
    for (int tries = 0; tries < 20 && !game->TryTap("GuideQuest/btn"); ++tries) {
      CloseRewards();
      if (!game->TryTap("btn_close")) game->Wait(1);
    }
    CloseRewards();
    game->Wait(0.2);
    // Compared with the old step and not with the next number, because the last step leads to -1.
    ASSERT_NE(User::data()->tut, step);
  }

  void BuyStats() {
    game->TryTap("btn_stat");
    for (const std::string stat : {"atk", "hp"}) game->TryTap("StatPanelSoul/" + stat + "/btn_up");
    game->TryTap("StatPanel/btn_close");
  }
};

using Quests = WindowTest;

TEST_F(Guide, LeadsANewPlayerThroughByTapsAndShowsEachButtonInTime) {
  Start();
  const struct {
    Action play;
    /// Hidden until this step is claimed.
    const char* reveals;
  } steps[] = {
      {[&] { BuyStats(); }, nullptr},
      {[&] { game->TryTap("btn_tap"); }, nullptr},
      {[&] { BuyStats(), game->TryTap("btn_tap"); }, "btn_stages"},
      {[&] { game->TryTap("btn_stages"), game->TryTap("StagesPanel/tab_soul"), game->TryTap("btn_try"); }, nullptr},
      {[] {}, "btn_summon"},
      {[&] { game->TryTap("btn_summon"), game->TryTap("btn_summon1"); }, "btn_shop"},
  };
  for (int index = 0; const auto& step : steps) {
    PlayUntilClaimable(step.play);
    if (step.reveals) EXPECT_FALSE(Driver::Find(step.reveals)) << step.reveals;
    // A fatal assertion leaves just the helper, so it has to be passed on here to stop the test.
    // The index doubles as the step's number in the record.
    ASSERT_NO_FATAL_FAILURE(Claim(index++));
    if (step.reveals) EXPECT_TRUE(Driver::Find(step.reveals)) << step.reveals;
  }
  EXPECT_EQ(User::data()->tut, -1);
  EXPECT_FALSE(Driver::Find("GuideQuest"));
}

TEST_F(Guide, ResumesAtItsStepAndPaysADoubleTapOnce) {
  const UserData& user = StartResting(R"({"tut": 2, "stageHigh": 1, "gem": 0})");
  const Node& claim = *GuideQuest::I->btn;
  game->Tap("GuideQuest/btn");
  // The button is hidden within the tap itself, so a second tap has nothing left to hit.
  EXPECT_FALSE(claim.active());
  game->Wait(1);
  EXPECT_FALSE(claim.active());
  EXPECT_EQ(user.gem, 50);
  EXPECT_EQ(user.tut, 3);
}

TEST_F(Quests, ADailyOnePaysOnceAndARepeatingOneRaisesItsTarget) {
  UserData& user = StartResting();
  const QuestMeta &daily = GameData::meta().dq.at("boss"), &repeating = GameData::meta().rq.at("boss");
  const auto place_of = [](const char* path) { return Driver::Find(path)->sibling_index(); };
  // One short of the smaller target: with targets of 10 and 20 this reports 9, and neither quest
  // may light the badge.
  User::ReportAccrued("boss", std::min(daily.req, repeating.req) - 1);
  EXPECT_EQ(BadgeOn("btn_quests"), "");
  User::ReportAccrued("boss", std::max(daily.req, repeating.req));
  EXPECT_EQ(BadgeOn("btn_quests"), "!");
  // Enough for two claims and one short of a third: with a target of 10, 29 covers 10 and 20 but
  // not 30.
  user.rq["boss"].v = 3 * repeating.req - 1;

  Tap({"btn_quests"});
  EXPECT_EQ(place_of("tr_daily/boss"), 0);
  const int before = Driver::Record()[daily.r].AsInt();
  Tap({"tr_daily/boss/btn_reward"});
  EXPECT_EQ(Driver::Record()[daily.r].AsInt(), before + daily.n);
  EXPECT_FALSE(game->TryTap("tr_daily/boss/btn_reward"));
  EXPECT_EQ(user.rq["boss"].l, 0);

  Tap({"tab_repeating", "tr_repeating/boss/btn_reward", "tr_repeating/boss/btn_reward"});
  EXPECT_FALSE(game->TryTap("tr_repeating/boss/btn_reward"));
  EXPECT_THAT(Driver::TextOf("tr_repeating/boss/txt_title"), testing::EndsWith("Lv.3"));
  EXPECT_EQ(BadgeOn("btn_quests"), "");

  Tap({"tab_daily", "QuestsPanel/btn_close", "btn_quests"});
  // Once claimed, the quest moves to the end when the window is opened again: with 8 quests, to
  // index 7.
  EXPECT_EQ(place_of("tr_daily/boss") + 1, std::ssize(GameData::meta().dq));
}

}  // namespace
