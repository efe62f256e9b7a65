/*
 * Drives the main screen, the stage list, the result window and the star rating through the same
 * taps a player makes. Most cases start from a small JSON record, bring about a result with
 * Stage::Result or ResultPanel::Show, and then check the stage mode, the prices paid and which
 * windows remain. Timing matters throughout: Result opens its window only after a delay of about
 * two seconds, and the window then closes itself after a countdown of eight. Several cases act
 * inside one of these two spans.
 */
#include "battle/fighters/hero.h"
#include "battle/stage/stage.h"
#include "game/player/user.h"
#include "meta/stages/result_panel.h"
#include "meta/stages/stages_panel.h"
#include "meta/stages/star_rating_panel.h"
#include "platform/config.h"
#include "platform/device.h"
#include "tests/support/game_test.h"
#include "ui/windows/um.h"

namespace {

using MainScreen = GameTest;
using Stages = GameTest;

TEST_F(MainScreen, EveryButtonOpensItsWindowOnceTheGuideIsOver) {
  Start(R"({"tut": -1, "attCheck": true, "stageHigh": 20, "gem": 12345, "gold": 12345})");
  Time::SetScale(0);
  EXPECT_EQ(Driver::TextOf("txt_gem"), "12,345");
  EXPECT_EQ(Driver::TextOf("txt_gold"), "12345");
  EXPECT_EQ(Driver::Find("btn_cheat"), nullptr);
  for (const std::string button :
       {"stat", "power", "equip", "artifacts", "gods", "spirits", "summon", "stages", "shop", "passes", "quests",
        "attendance", "mailbox", "timeReward", "ranks", "chat", "settings", "rbox"}) {
    // Clears the window of the round before, so that the count of one stands for the button just
    // tapped.
    UM::HideWindows();
    game->Tap("btn_" + button);
    EXPECT_EQ(UM::inst()->showings.size(), 1) << button;
  }
}

TEST_F(MainScreen, TapsCountAtMostEveryTapIntervalAlsoAfterTheClockWentBack) {
  Start();
  Time::SetScale(0);
  // Gives how many of the taps were counted. The wait in front lets the interval since the
  // previous tap run out, so the first tap of a call is due again.
  const auto taps_counted = [&](int taps) {
    game->Wait(0.2);
    const int before = Hero::inst()->cnt_regen;
    for (int i = 0; i < taps; ++i) game->Tap("btn_tap");
    return Hero::inst()->cnt_regen - before;
  };
  EXPECT_EQ(taps_counted(2), 1);
  // The last counted tap now lies an hour in the future. An interval measured as plain elapsed
  // time would be negative and would block taps for that hour.
  game->Away(-3600);
  EXPECT_EQ(taps_counted(1), 1);
}

TEST_F(Stages, TheLevelButtonsStayWithinWhatWasReached) {
  Start(R"({"tut": -1, "attCheck": true, "stageHigh": 25})");
  game->Tap("btn_stages");
  const auto shown = [] {
    std::string names;
    for (const std::string name : {"back10", "back", "next", "next10"}) {
      if (Driver::Find("StagesPanel/btn_" + name)) names += name + " ";
    }
    return names;
  };
  // The steps add up to the levels 0, 9, 10, 15, 16 and 25, with 25 the highest reached. A jump of
  // ten is offered only if it lands within the range: 15 + 10 is still 25, but 16 + 10 is too far.
  const std::pair<int, const char*> steps[] = {{0, "next next10 "},
                                               {9, "back next next10 "},
                                               {1, "back10 back next next10 "},
                                               {5, "back10 back next next10 "},
                                               {1, "back10 back next "},
                                               {9, "back10 back "}};
  for (const auto& [add, buttons] : steps) {
    UM::Get<StagesPanel>()->Btn_MoveStage(add);
    EXPECT_EQ(shown(), buttons);
  }
  // From 25 this leads back to 15, the level that is then entered.
  game->Tap("btn_back10");
  game->Tap("btn_move");
  EXPECT_EQ(Stage::inst()->level, 15);
}

TEST_F(Stages, EnteringDuringAResultKeepsTheWinAndEndsTheSlowMotion) {
  Start(R"({"tut": -1, "attCheck": true, "ticket": 1})");
  const UserData& user = *User::data();
  int wins = 0;
  for (const auto& [tab, button] : {std::pair{"tab_Normal", "btn_move"}, {"tab_gold", "btn_try"}}) {
    // Puts the stage on the highest level reached, 0 and then 1, so that each win raises stageHigh
    // by one.
    Stage::inst()->SetMode(StageMode::Normal, wins);
    const int gems = user.gem;
    Stage::inst()->Result(true);
    // These taps fall in the delay before the result window opens. The win must be booked already,
    // the time scale must return to 1, and the window must not turn up later in the new stage.
    for (const char* widget : {"btn_stages", tab, button}) game->Tap(widget);
    EXPECT_EQ(user.stageHigh, ++wins);
    EXPECT_EQ(user.gem, gems + 100);
    EXPECT_EQ(Time::scale(), 1);
    game->Wait(2.5);
    EXPECT_EQ(Driver::Find("ResultPanel"), nullptr);
  }
  EXPECT_EQ(Stage::inst()->mode, StageMode::gold);
  EXPECT_EQ(user.ticket, 0);
}

// Without a ticket neither entry succeeds, so the pending result must survive the attempts. It
// opens above the stage list, and the back key then closes the result alone.
TEST_F(Stages, ARefusedEntryLeavesTheResultToFinishOverTheOpenWindow) {
  Start(R"({"tut": -1, "attCheck": true, "ticket": 0, "dt_energy": "2027-03-01T12:00:00"})");
  Stage::inst()->Result(false);
  for (const char* widget : {"btn_stages", "StagesPanel/tab_soul", "btn_try", "tab_pvp", "btn_pvp"}) game->Tap(widget);
  game->Wait(2.1);
  EXPECT_EQ(Stage::inst()->mode, StageMode::Normal);
  EXPECT_EQ(Driver::TextOf("ResultPanel/txt_result"), "Failed...");
  game->Back();
  EXPECT_EQ(Driver::Find("ResultPanel"), nullptr);
  EXPECT_NE(Driver::Find("StagesPanel"), nullptr);
}

TEST_F(Stages, AResultThatEndsOverOpenWindowsIsTheNewestAndGoesFirst) {
  Start(R"({"tut": -1, "attCheck": true})");
  for (const char* window : {"StatPanel", "ShopPanel"}) UM::FindWindow(window)->Show();
  Stage::inst()->Result(true);
  game->Wait(2.1);
  ASSERT_EQ(UM::inst()->showings.size(), 3);
  // The last entry of showings is the newest window, and it is the one the back key closes first.
  EXPECT_EQ(UM::inst()->showings.back(), UM::Get<ResultPanel>());
  // Drawn over both: a covered button could not be tapped.
  game->Tap("ResultPanel/btn_close");
  EXPECT_EQ(Driver::Find("ResultPanel"), nullptr);

  Stage::inst()->Result(true);
  game->Wait(2.1);
  game->Back();
  EXPECT_EQ(Driver::Find("ResultPanel"), nullptr);
  EXPECT_EQ(UM::inst()->showings.back()->node()->name, "ShopPanel");
}

TEST_F(Stages, TheResultRestartsItsCountdownAndSellsAnotherRun) {
  Start(R"({"tut": -1, "attCheck": true, "ticket": 1})");
  ResultPanel& result = *UM::Get<ResultPanel>();
  result.Show(StageMode::Normal, 0, true, 1, "");
  game->Wait(4);
  result.Show(StageMode::soul, 0, false, 0, "");
  game->Wait(3);
  // The second Show sets the countdown to 8 again, and 3 seconds later 5 are left. Had the first
  // one run on, 7 seconds would have passed and 1 would remain.
  EXPECT_NEAR(result.autoHideTimer, 5, 0.15);

  game->Tap("btn_retry");
  EXPECT_EQ(Stage::inst()->mode, StageMode::soul);
  // The only ticket went on the retry, so this run cannot be paid for: the mode stays as it was
  // and the window stays open.
  result.Show(StageMode::gold, 0, true, 1, "");
  game->Tap("ResultPanel/btn_next");
  EXPECT_EQ(Stage::inst()->mode, StageMode::soul);
  EXPECT_TRUE(result.isActive());
}

TEST_F(Stages, EveryModeSellsAnotherRunByEitherButton) {
  Start(R"({"tut": -1, "attCheck": true, "ticket": 2})");
  for (const std::string button : {"btn_retry", "btn_next"}) {
    const int tickets = User::data()->ticket;
    // The ticket count doubles as the level to enter, 2 and then 1, so a level left over from the
    // first round would fail the second.
    UM::Get<ResultPanel>()->Show(StageMode::Normal, 0, true, tickets, "");
    game->Wait(0.3);
    game->Tap("ResultPanel/" + button);
    EXPECT_EQ(User::data()->ticket, tickets - 1);
    EXPECT_EQ(Stage::inst()->level, tickets);
  }
}

TEST_F(Stages, EnteringFromTheListLeavesAShownResultToItsCountdown) {
  Start(R"({"tut": -1, "attCheck": true})");
  UM::Get<ResultPanel>()->Show(StageMode::Normal, 0, true, 1, "");
  for (const char* widget : {"btn_stages", "StagesPanel/tab_Normal", "btn_move"}) game->Tap(widget);
  EXPECT_NE(Driver::Find("ResultPanel"), nullptr);
  game->Wait(8.2);
  EXPECT_EQ(Driver::Find("ResultPanel"), nullptr);
}

TEST_F(Stages, OnlyFiveStarsOpenTheStorePage) {
  Start();
  Config::Set("url_market", "https://example.com/store");
  // Static, so that the lambda can count without capturing anything.
  static int pages = 0;
  Device::SetUrlOpener([](const std::string&) { return ++pages > 0; });
  for (const int stars : {4, 5}) {
    StarRatingPanel::Show();
    // Confirming without a star does nothing, and the window has to stay open for the next tap.
    // Four stars then leave the page count at 0, and five raise it to 1.
    game->Tap("btn_summit");
    game->Tap("btn_star" + std::to_string(stars));
    game->Tap("btn_summit");
    EXPECT_EQ(Driver::Find("StarRatingPanel"), nullptr);
    EXPECT_EQ(User::data()->starRating, stars);
    EXPECT_EQ(pages, stars - 4);
  }
}

}  // namespace
