/*
 * Buys from the shop and claims from the passes by tapping, then compares the balances with the
 * price and contents in the item table. The tests cover the kinds of price there are: currencies
 * that are confirmed in a message box, waits, ads and free gifts. They look closely at the ways an
 * item could be paid or handed out twice, such as two open questions or a repeated claim. One test
 * checks the table itself for combinations the shop could not handle.
 */
#include <set>

#include "game/services/ad_card.h"
#include "game/tables/game_data.h"
#include "meta/shop/shop_panel.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "tests/meta/window_test.h"
#include "ui/dialogs/message_box.h"

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using Shop = WindowTest;
using Passes = WindowTest;

// Refers into the live table, so a test that assigns to the result changes the item for the game
// as well.
IAPMeta& Item(const std::string& id) { return GameData::meta().iap.at(id); }

TEST_F(Shop, HasEveryKindOfPriceAndNoEndlessGift) {
  StartResting();
  std::set<std::string> kinds;
  for (const IAPMeta& item : GameData::meta().iapArr) {
    kinds.insert(item.priceType);
    const bool is_gift = item.priceType == IAPMeta::KEY_CASH;
    // An item priced in cash is handed over as a gift here, so without a limit it could be taken
    // endlessly.
    EXPECT_TRUE(!is_gift || item.limit > 0) << item.id;
    // A turn of the calendar takes the time stamp away, and with it the days that were paid for.
    EXPECT_FALSE(!is_gift && item.duration != 0 && (item.day || item.week || item.month)) << item.id;
  }
  EXPECT_THAT(kinds, IsSupersetOf({"cash", "ads", "time", "gem", "gold", "soul"}));
}

TEST_F(Shop, APriceIsChargedOnConfirmingAndOnlyIfTheBalanceCoversIt) {
  UserData& user = StartResting(R"({"gem": 0, "ticket": 0})");
  const IAPMeta& tickets = Item("ticket_bundle");
  user.gem = tickets.price - 1;
  // One gem is missing. Confirming must sell nothing and leave the box open, which is why it can
  // still be cancelled.
  Tap({"btn_shop", "tab_etc", "ticket_bundle/btn_purchase", "MessageBox/btn_ok", "MessageBox/btn_cancel"});
  EXPECT_EQ(user.ticket, 0);
  ++user.gem;
  Tap({"ticket_bundle/btn_purchase", "MessageBox/btn_ok"});
  // The balance now equals the price exactly, which has to be enough.
  EXPECT_EQ(user.gem, 0);
  EXPECT_EQ(user.ticket, tickets.ticket);

  user.soul = BigNumber(Item("rbox_bundle").price);
  const int boxes = user.rbox;
  Tap({"rbox_bundle/btn_purchase", "MessageBox/btn_ok"});
  EXPECT_EQ(user.soul, BigNumber(0));
  EXPECT_EQ(user.rbox, boxes + Item("rbox_bundle").rbox);
  // Shows what is left of the limit: after one purchase out of 3 it reads "(2 / 3)".
  EXPECT_EQ(Driver::TextOf("rbox_bundle/txt_time"),
            Format("({0} / {1})", Item("rbox_bundle").limit - 1, Item("rbox_bundle").limit));
}

TEST_F(Shop, TwoOpenQuestionsSellALimitedItemOnce) {
  const UserData& user = StartResting(R"({"gem": 1000000})");
  Tap({"btn_shop"});
  ShopItem& row = *Driver::Find("iab_regen")->Get<ShopItem>();
  // Called directly and twice, so that both questions are open before either is answered. The
  // limit has to be checked again on confirming, or the item would be sold and charged twice.
  row.Btn_Purchase();
  row.Btn_Purchase();
  for (MessageBox* question : Scene::FindAll<MessageBox>()) question->Btn_Ok();
  game->Step();
  CloseRewards();
  EXPECT_EQ(user.gem, 1000000 - Item("iab_regen").price);
  EXPECT_EQ(user.rcd_int.at("iab_regen"), 1);

  // Once sold out, the item leaves its own tab and is listed under the purchased ones, where it
  // cannot be bought again.
  EXPECT_FALSE(Driver::Find("iab_regen"));
  Tap({"tab_purchased"});
  EXPECT_EQ(Driver::TextOf("iab_regen/txt_time"), "(0 / 1)");
  EXPECT_FALSE(game->TryTap("iab_regen/btn_purchase"));
}

TEST_F(Shop, WhatWasSoldOutEarlierIsOwnedWhicheverTabItCameFrom) {
  StartResting(R"({"rcd_int": {"starter_pack": 1, "iab_regen": 1, "gem_chest": 1}})");
  Tap({"btn_shop", "tab_purchased"});
  for (const std::string id : {"starter_pack", "iab_regen", "gem_chest"})
    EXPECT_TRUE(Driver::Find(id + "/go_purchased")) << id;
}

TEST_F(Shop, AWaitIsFreeAtFirstAndAgainAfterItsHours) {
  const UserData& user = StartResting(R"({"gem": 0})");
  const IAPMeta& gems = Item("daily_gems");
  const int free_items = std::stoi(BadgeOn("btn_shop"));
  // The second tap falls into the wait that the first one started, so the gems arrive once.
  Tap({"btn_shop", "tab_gem", "daily_gems/btn_purchase", "daily_gems/btn_purchase"});
  EXPECT_EQ(user.gem, gems.gem);
  EXPECT_THAT(Driver::TextOf("daily_gems/txt_price"), Not(HasSubstr("Free")));
  EXPECT_EQ(BadgeOn("btn_shop"), std::to_string(free_items - 1));

  // For an item of this kind the price is a number of hours. With a price of 4 this is 14,370
  // seconds, half a minute too early.
  game->Away(gems.price * 3600 - 30);
  CloseRewards();
  Tap({"daily_gems/btn_purchase"});
  EXPECT_EQ(user.gem, gems.gem);
  // More than the 30 seconds that were missing.
  game->Wait(36);
  EXPECT_THAT(Driver::TextOf("daily_gems/txt_price"), HasSubstr("Free"));
  EXPECT_EQ(BadgeOn("btn_shop"), std::to_string(free_items));
}

TEST_F(Shop, ADurationRunsFromThePurchaseAndCannotBeBoughtTwice) {
  // The stored end is long past, so the pack is for sale again and its time must run from this
  // purchase, not from the old date.
  UserData& user = StartResting(R"({"gem": 1000000, "dts_iap": {"monthly_pack": "2027-01-01T00:00:00"}})");
  IAPMeta& contract = Item("monthly_pack");
  Tap({"btn_shop", "monthly_pack/btn_purchase", "MessageBox/btn_ok", "monthly_pack/btn_purchase"});
  EXPECT_FALSE(Driver::Find("MessageBox"));
  // The duration is in days: 30 of them make 2,592,000 seconds, with 5 allowed for the play in
  // between.
  EXPECT_NEAR(contract.Remaining().TotalSeconds(), contract.duration * 86400, 5);

  user.dts_iap.erase("monthly_pack");
  game->Wait(1.1);
  EXPECT_EQ(Driver::TextOf("monthly_pack/txt_time"), "");

  // A duration of -1 means without end and is stored as a date one day before the largest. Buying
  // again must leave that date as it is and not run past the limit.
  contract.duration = -1;
  contract.GetPurchased();
  contract.GetPurchased();
  EXPECT_EQ(user.dts_iap.at("monthly_pack"), DateTime::MaxValue().AddDays(-1));
}

TEST_F(Shop, AnAdItemPaysAfterTheAd) {
  const UserData& user = StartResting(R"({"gem": 0})");
  Tap({"btn_shop", "tab_gem", "ad_gems/btn_purchase"});
  EXPECT_EQ(user.gem, 0);
  // Just past the ad's length, since nothing may be paid while it is still showing.
  game->Wait(AdCard::kSeconds + 0.1);
  EXPECT_EQ(user.gem, Item("ad_gems").gem);
}

TEST_F(Passes, ReachedTiersPayOnceAndPremiumOnesOnlyWithTheirTrack) {
  const UserData& user = StartResting(R"({"stageHigh": 12, "gem": 0, "rbox": 0})");
  const PassMeta& tier = PassMeta::Track("stageHigh").front();
  const auto can_claim = [&](const std::string& button) {
    const bool was_tapped = game->TryTap("PassesPanel/stageHigh/" + button);
    // Closes the reward at once, as it would otherwise lie over the button tried next.
    CloseRewards();
    return was_tapped;
  };
  Tap({"btn_passes"});
  EXPECT_FALSE(can_claim("2/btn_free"));
  EXPECT_FALSE(can_claim("0/btn_pass"));
  // Claims are counts: the second tier's button ticks the first tier off.
  for (const bool expected : {true, true, false}) EXPECT_EQ(can_claim("1/btn_free"), expected);
  EXPECT_FALSE(can_claim("0/btn_free"));
  // Two tiers were paid, and both give the amount of the first.
  EXPECT_EQ(user.rbox, 2 * tier.free.n);
  EXPECT_EQ(BadgeOn("btn_passes"), "!");

  Tap({"stageHigh/btn_activate"});
  EXPECT_FALSE(Driver::Find("stageHigh/btn_activate"));
  // Activating one track must leave the other locked.
  EXPECT_TRUE(Driver::Find("lv_soul/btn_activate"));
  for (const char* button : {"0/btn_pass", "1/btn_pass"}) EXPECT_TRUE(can_claim(button));
  EXPECT_EQ(user.gem, 2 * tier.pass.n);
  EXPECT_EQ(BadgeOn("btn_passes"), "");

  Tap({"PassesPanel/btn_close", "btn_shop", "pa_lv_soul/btn_purchase"});
  // The pass that was activated in the other window is no longer for sale here.
  EXPECT_FALSE(Driver::Find("pa_stagehigh"));
  EXPECT_TRUE(user.pass.at("lv_soul").a);
}

}  // namespace
