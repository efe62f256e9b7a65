/*
 * Checks the timing and queueing of pop-ups, toasts, badges, the fade and the busy overlay by
 * stepping the game and looking at the scene just before and just after a change is due. Time
 * comes in two kinds here: `game->Wait` goes on stepping frames while the game's own clock is
 * stopped, and the tests use that to tell which clock a widget follows. The widgets are shared
 * instances, so a test often shows something twice to see that the first use leaves nothing
 * behind.
 */
#include "game/gm.h"
#include "game/tables/game_data.h"
#include "tests/ui/interface_test.h"
#include "ui/popups/fade.h"
#include "ui/popups/loading.h"
#include "ui/popups/noti_badges.h"
#include "ui/popups/reward_msg.h"
#include "ui/popups/simple_popup.h"
#include "ui/toasts/other_toasts.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/item_slot.h"

namespace {

using PopUps = InterfaceTest;

TEST_F(PopUps, ToastsAndTheFadeRunWhileTheGameStandsStill) {
  StartResting();
  game->Wait(3);
  // A factor of 0 stops the game's clock, so whatever still moves below runs on a clock of its
  // own.
  GM::AddTimeSlower(UM::inst()->node(), 0);
  Fade::FadeOut(Colors::kBlack, 0.4f, 0.5f);
  ToastGroup::Show("first");
  // The reference stays valid because rows are switched off and reused.
  const Node& row = *Driver::Find("ToastGroup/toast");
  // The fade takes 0.4 seconds to reach full black and holds for 0.5. It is opaque at 0.4 and gone
  // at 1.0, past the sum of 0.9.
  game->Wait(0.4);
  EXPECT_EQ(row.local_scale().y, 1);
  EXPECT_EQ(Fade::inst()->image->color().a, 1);
  game->Wait(0.6);
  EXPECT_FALSE(Shown("UM/fade"));

  // A full round of further toasts takes the first row over, with a timer of its own.
  for (size_t i = 0; i < ToastGroup::inst()->gos.size(); ++i) ToastGroup::Alert("later");
  // The row was 1.0 second old when it was taken over. Its first timer would end it about 1.3
  // seconds from then, so being active after 2.2 shows that the timer was replaced.
  game->Wait(2.2);
  EXPECT_TRUE(row.active());
  game->Wait(0.2);
  EXPECT_FALSE(Shown("ToastGroup/toast"));
}

TEST_F(PopUps, GainsBeforeTheWindowsAreSetUpDoNoHarm) {
  WriteFile("prefs.json", R"({"prologue": 1})");
  Launch();
  // Stops at the first frame that has user data, which is before the windows are set up. The
  // assertion after it guards that premise; without it the test would prove nothing.
  for (int frame = 0; frame < 600 && !User::data(); ++frame) game->Step();
  ASSERT_FALSE(UM::FindWindow("SettingsPanel")->didInit);
  const int gems = User::data()->gem;
  User::AddResource("gem", 7);
  for (const auto& [id, quest] : GameData::meta().dq) User::ReportAccrued(id, 1);
  // Exactly 7 more: the reports must not pay out gems by themselves.
  EXPECT_EQ(User::data()->gem, gems + 7);
}

TEST_F(PopUps, RewardsShowInTurnAndAGridShowsOnlyItsFilledSlots) {
  StartResting();
  RewardMsg::inst()->Enqueue("one", "gem", 1200);
  RewardMsg::inst()->Enqueue("two", Resource::Soul(5));
  RewardMsg::inst()->Enqueue("three", "gem", 0);
  for (const auto& [message, amount] : {std::pair{"one", "1,200"}, {"two", "5"}, {"three", ""}}) {
    EXPECT_EQ(Driver::TextOf("RewardMsg/txt"), message);
    // An amount of 0 hides `txt_rsc`, so its text is read only while it is shown and counts as
    // empty otherwise.
    EXPECT_EQ(Shown("txt_rsc") ? Driver::TextOf("txt_rsc") : "", amount);
    game->Tap("RewardMsg/btn_ok");
  }
  EXPECT_FALSE(Shown("RewardMsg"));

  // The second round fills nothing, so it passes only if the two slots of the first round are
  // switched off again.
  for (const int filled : {2, 0}) {
    RewardsMsg& grid = *RewardsMsg::inst();
    for (int i = 0; i < filled; ++i) grid.InitToNextSlot("gem", 3);
    grid.Show("");
    EXPECT_EQ(std::count_if(grid.items.begin(), grid.items.end(), [](ItemSlot* s) { return s->node()->active(); }),
              filled);
  }
}

TEST_F(PopUps, ATooltipStaysOnTheScreenAndForgetsAnEarlierTimer) {
  StartResting();
  // With no position given, the tooltip goes by the pointer. From this corner it would run off the
  // screen, so it must be pushed back until its own corner meets the canvas corner to within 1
  // unit.
  Input::Feed::PointerMove({1279, 719});
  SimplePopup::Show("", nullptr, "first", 1);
  // A duration of 0 means no timer. Had the first tooltip's 1 second survived, the second would be
  // gone after the wait of 2.
  SimplePopup::Show("Title", nullptr, "second", 0);
  game->Wait(2);
  ASSERT_TRUE(Shown("SimplePopup/frame"));
  EXPECT_LT((SimplePopup::inst()->frame->ScreenBox().max() - kCanvasSize).Length(), 1);
  game->Tap(Vec2{640, 360});
  EXPECT_FALSE(Shown("SimplePopup/frame"));
}

TEST_F(PopUps, BadgesCountAndTheBusyOverlayBlocksBeforeItExplains) {
  StartResting();
  // 99 is the largest number written out, 100 turns into "!!", and 0 leaves no text.
  for (const auto& [amount, text] : {std::pair{99, "99"}, {100, "!!"}, {0, ""}}) {
    NotiBadges::Noti("btn_mailbox", amount);
    EXPECT_EQ(BadgeOn("btn_mailbox"), text);
  }
  game->Wait(1.1);
  Loading::inst()->Hide();
  Loading::inst()->Show("");
  game->Wait(0.9);
  // Taps are blocked from the start, while the explaining text comes after about 1 second: absent
  // at 0.9, present at 1.1.
  EXPECT_FALSE(game->TryTap("btn_settings"));
  EXPECT_FALSE(Shown("Loading/txt"));
  game->Wait(0.2);
  EXPECT_NE(Driver::TextOf("Loading/txt"), "");
  Loading::inst()->Hide();
  game->Tap("btn_settings");

  // The wait is in game time, so it stands still with the game.
  UM::HideWindows();
  Time::SetScale(0);
  Loading::inst()->Show("");
  game->Wait(1.5);
  EXPECT_FALSE(Shown("Loading/circle"));
  Time::SetScale(1);
  game->Wait(1.1);
  EXPECT_TRUE(Shown("Loading/circle"));
  Loading::inst()->Hide();
}

TEST_F(PopUps, TheOtherToastsComeAndGo) {
  StartResting();
  const struct {
    void (*show)(const std::string&);
    const char* path;
    double seconds;
  } kinds[] = {
      {Toast::Show, "UM/toast(Clone)", 2.6},
      {Toasts::Show, "UM/toast(Clone)", 2.6},
      {ToastAlert::Show, "UM/toast_alert(Clone)", 2.6},
      {Toast_Bak::Enqueue, "Canvas/toast", 1.8},
      {Toast_Bak::Alert, "Canvas/alert", 1.5},
      {[](const std::string& text) { ToastDeco::Show(text, 1); }, "ToastDeco", 1.3},
  };
  // `seconds` is the expected life, tested 0.1 to either side: for 2.6 the text must be there at
  // 2.5 and gone at 2.7.
  for (const auto& kind : kinds) {
    kind.show("Hello");
    game->Wait(kind.seconds - 0.1);
    EXPECT_EQ(Driver::TextOf(kind.path), "Hello");
    game->Wait(0.2);
    EXPECT_FALSE(Shown(kind.path)) << kind.path;
  }
}

}  // namespace
