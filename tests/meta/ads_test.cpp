/*
 * Checks the ad button with its panel and quick menu: charges, cooldown, tickets and rewards. The
 * tests tap through the real windows, wait out the ad or the cooldown, and compare the user's
 * record with what the panel shows.
 */
#include "game/services/ad_card.h"
#include "meta/ads/ads_button.h"
#include "meta/boons/choice_panel.h"
#include "platform/scene.h"
#include "tests/meta/window_test.h"
#include "ui/windows/um.h"

using testing::AnyOf;

namespace {

class Ads : public WindowTest {
 protected:
  /// With the first cooldown over.
  UserData& StartReady(std::string_view record) {
    UserData& user = StartResting(record);
    // A cooldown already runs after the start and would block the first tap.
    game->Wait(AdsButton::COOLTIME + 1);
    return user;
  }
};

TEST_F(Ads, AWatchedAdPaysUsesAChargeAndCoolsDown) {
  UserData& user = StartReady(R"({"gem": 0, "tk_ad": 0})");
  EXPECT_EQ(Scene::FindAll<AdsButton>().size(), 1u);
  Tap({"btn_ads", "AdsPanel/btn_gem"});
  game->Wait(AdCard::kSeconds + 1.1);
  CloseRewards();
  // Gems started at 0, so the balance is the reward itself.
  EXPECT_THAT(user.gem, AnyOf(25, 50, 125, 250, 1250));
  EXPECT_EQ(user.rq["ads"].v, 1);
  EXPECT_EQ(Driver::TextOf("AdsPanel/txt_chance"), "24");
  EXPECT_FALSE(game->TryTap("AdsPanel/btn_gem"));
  // The cooldown also ran during the ad, so its length is taken off; with the earlier wait this
  // makes COOLTIME + 1.1 seconds.
  game->Wait(AdsButton::COOLTIME - AdCard::kSeconds);
  EXPECT_FALSE(Driver::Find("AdsPanel/go_block"));
}

TEST_F(Ads, TheBackKeyClosesTheAdAndNothingBehindIt) {
  const UserData& user = StartReady(R"({"gem": 0, "tk_ad": 0})");
  Tap({"btn_ads", "AdsPanel/btn_gem"});
  UM::Get<ChoicePanel>()->Show(false, 0, 0);
  game->Step();
  // The ad closes first, although the choice window was opened after it.
  game->Back();
  EXPECT_FALSE(Driver::Find("AdCard"));
  EXPECT_TRUE(Driver::Find("AdsPanel"));
  EXPECT_TRUE(Driver::Find("ChoicePanel"));
  game->Back();
  game->Wait(AdCard::kSeconds + 1);
  EXPECT_EQ(user.gem, 0);
  // A closed ad costs no charge and pays nothing, even once its length has passed, but the
  // cooldown still holds.
  EXPECT_EQ(AdsButton::chance, AdsButton::MAX_CHANCE);
  EXPECT_TRUE(Driver::Find("AdsPanel/go_block"));
}

TEST_F(Ads, TicketsSkipTheAdUntilTheChargesRunOut) {
  UserData& user = StartReady(R"({"tk_ad": 5, "dt_ads": "2027-03-01T09:30:00"})");
  Tap({"btn_ads"});
  for (const char* charges_left : {"1", "0"}) {
    // Copied before the tap, because the reward changes the record that user refers to.
    const BigNumber soul = user.soul;
    Tap({"AdsPanel/btn_soul"});
    EXPECT_GT(user.soul, soul);
    game->Wait(3.1);
    EXPECT_EQ(Driver::TextOf("AdsPanel/txt_chance"), charges_left);
  }
  EXPECT_EQ(user.tk_ad, 3);
  EXPECT_EQ(user.rq["ads_tk"].v, 2);
  EXPECT_THAT(Driver::TextOf("AdsPanel/txt_remain"), testing::StartsWith("29"));
  EXPECT_FALSE(game->TryTap("AdsPanel/btn_soul"));

  // A charge takes 30 minutes, as the 29 above shows, so 1800 seconds away bring one back.
  game->Away(1800);
  CloseRewards();
  game->Wait(1.1);
  EXPECT_TRUE(game->TryTap("AdsPanel/btn_soul"));
}

TEST_F(Ads, TheQuickMenuOffersABoon) {
  const UserData& user = StartReady(R"({"tk_ad": 1})");
  // With this off, the button opens the quick menu instead of the panel.
  Scene::FindAll<AdsButton>().front()->isShowingPanel = false;
  Tap({"btn_ads", "entry3"});
  EXPECT_TRUE(Driver::Find("ChoicePanel"));
  EXPECT_EQ(user.tk_ad, 0);
}

}  // namespace
