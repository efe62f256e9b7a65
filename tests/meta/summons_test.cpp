/*
 * Checks that summons and boxes charge the right price and that everything drawn reaches the
 * player's collections. The draws are random, so the tests compare totals before and after instead
 * of expecting certain items. The fixture's Summon taps a button, waits and returns the growth of
 * that total, and IsADrawOf tells whether the growth is a possible prize for the bet. The hourly
 * bonus would multiply the amounts, so tests that count exact prizes clear it first.
 */
#include <numeric>

#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/summons/gacha_panel.h"
#include "meta/summons/summon_draw.h"
#include "meta/summons/summon_panel.h"
#include "platform/format.h"
#include "tests/support/game_test.h"
#include "ui/widgets/item_slot.h"
#include "ui/windows/um.h"

namespace {

int Sum(const std::vector<int>& list) { return std::accumulate(list.begin(), list.end(), 0); }

class Summons : public GameTest {
 protected:
  /// Opens the window with the fight held, so that kills add nothing to the collections.
  void Open(int gems) {
    Start(R"({"tut": -1, "attCheck": true})");
    Time::SetScale(0);
    User::data()->gem = gems;
    game->Tap("btn_summon");
  }
  static SummonPanel& Panel() { return *UM::Get<SummonPanel>(); }

  /// Coins, artifact shards, god shards and spirit experience in its units of 500.
  using Holdings = std::array<int, 4>;
  // Spirit experience is divided by GachaMulti so that all four numbers count in the same unit and
  // can be added up.
  static Holdings Held() {
    const HeroData& hero = User::data()->hero;
    return {Sum(hero.equip_inv), Sum(hero.art_inv), Sum(hero.god_inv), Sum(hero.spr_exp) / SpiritData::GachaMulti};
  }
  static int Total() {
    const Holdings held = Held();
    return std::accumulate(held.begin(), held.end(), 0);
  }

  /// Returns how much the summon gave.
  int Summon(const std::string& button) {
    // The gain is the difference of two totals, so a refused summon gives 0.
    const int before = Total();
    game->Tap("SummonPanel/" + button);
    game->Wait(0.25);
    return Total() - before;
  }
  // A prize is 1, 5, 10 or 100 times the bet: a bet of 10 gives 10, 50, 100 or 1000.
  static bool IsADrawOf(int amount, int bet) {
    return amount == bet || amount == 5 * bet || amount == 10 * bet || amount == 100 * bet;
  }
};

TEST_F(Summons, GiveEveryKindForGemsButNoLockedGod) {
  // Pays for forty single summons at 100 and one large one at 950. The 99 left over are one gem
  // short of another.
  Open(40 * 100 + 950 + 99);
  Panel().bonusItems.clear();
  for (int i = 0; i < 40; ++i) EXPECT_PRED2(IsADrawOf, Summon("btn_summon1"), 10);
  EXPECT_PRED2(IsADrawOf, Summon("btn_10"), 100);
  EXPECT_EQ(Summon("btn_summon1"), 0);
  EXPECT_EQ(User::data()->gem, 99);
  EXPECT_EQ(User::data()->rcd_int["gacha"], 40 * 10 + 100);
  for (const int held : Held()) EXPECT_GT(held, 0);
  for (const GodMeta& god : GameData::meta().godArr) EXPECT_EQ(User::data()->hero.god_inv[god.id] > 0, god.unlock == 0);

  game->Tap("SummonPanel/btn_close");
  for (const std::string button : {"btn_equip", "btn_artifacts", "btn_gods"}) {
    EXPECT_NE(Driver::Find(button + "/NotiBadges"), nullptr) << button;
  }
  const Json coins = Driver::Record()["hero"]["equip_inv"];
  // Entry 1 is the answer to the second command, the record as it stands after the restart.
  EXPECT_EQ(Restart("start\nrecord").at(1)["record"]["hero"]["equip_inv"], coins);
}

TEST_F(Summons, WithoutAGodEverySummonAndBoxStillGivesSomething) {
  Open(30 * 100);
  // Puts every god out of reach, so a draw that would have picked one must give something else.
  for (GodMeta& god : GameData::meta().godArr) god.unlock = 999;
  ASSERT_TRUE(GodMeta::GetAvailables().empty());
  Panel().bonusItems.clear();
  for (int i = 0; i < 30; ++i) EXPECT_PRED2(IsADrawOf, Summon("btn_summon1"), 10);
  game->Back();
  // Ends only when all boxes are spent, and the back key closes the reveal between two taps.
  for (User::data()->rbox = 60; User::data()->rbox > 0; game->Back()) game->Tap("btn_rbox");
  EXPECT_EQ(Sum(User::data()->hero.god_inv), 0);
}

TEST_F(Summons, TheEquipmentSummonSpendsItsChargeOnlyWhenPaid) {
  Open(940);
  Panel().bonusItems.clear();
  // Ten gems short of the price. The charge must survive the refusal, or the paid summon that
  // follows would find the button locked.
  EXPECT_EQ(Summon("btn_equip"), 0);
  User::data()->gem = 2 * 950;
  const int coins = Summon("btn_equip");
  EXPECT_PRED2(IsADrawOf, coins, 100);
  EXPECT_EQ(Sum(User::data()->hero.equip_inv), coins);
  EXPECT_FALSE(game->TryTap("SummonPanel/btn_equip"));
  EXPECT_NE(Driver::TextOf("txt_chanceEquip"), "");

  // Moves the last summon back by the whole cooldown instead of waiting for it. The window is then
  // reopened before the next summon.
  User::data()->dt_summonEquip = User::data()->dt_summonEquip.AddSeconds(-Panel().Cool_Equip);
  game->Back();
  game->Tap("btn_summon");
  EXPECT_GT(Summon("btn_equip"), 0);
  EXPECT_EQ(User::data()->gem, 0);
}

TEST_F(Summons, TheBonusHoldsForAnHourAndMultipliesItsItems) {
  // One minute before the full hour, so the wait of 61 seconds below crosses into the next one.
  options.now = {2027, 3, 1, 12, 59, 0, DateTime::Kind::Local};
  Open(20 * 100);
  const auto bonus = [] {
    return std::vector<std::pair<int, float>>(Panel().bonusItems.begin(), Panel().bonusItems.end());
  };
  const auto first = bonus();
  const int keys = static_cast<int>(SummonItem::All().size());
  float sum = 0;
  for (const auto& [key, factor] : first) sum += factor;
  EXPECT_NEAR(sum, 3 * std::round(keys / 1.5) / 10, 0.001);

  game->Back();
  game->Tap("btn_summon");
  EXPECT_EQ(bonus(), first);
  game->Wait(61);
  EXPECT_NE(bonus(), first);

  for (int key = 0; key < keys; ++key) Panel().bonusItems[key] = 1.5f;
  for (int i = 0; i < 20; ++i) {
    // The slots are used in turn, starting over after the last. A bet of 10 with the factor 1.5
    // gives at least 15, which the slot shows as x1.5.
    const ItemSlot& drawn = *Panel().drawnSlots[i % Panel().drawnSlots.size()];
    const int amount = Summon("btn_summon1");
    EXPECT_PRED2(IsADrawOf, amount, 15);
    EXPECT_EQ(drawn.txt_11->text(), Format("x{0}", amount / 10.0));
  }
}

TEST_F(Summons, TheBackKeyInMidSummonLosesNothing) {
  Open(300);
  const int before = Total();
  game->Tap("btn_summon1");
  // Comes while the first draw is still running and must not be charged: of 300 gems 200 remain.
  // The close button is ignored in that time as well, but the back key works and the prize is
  // kept.
  game->Tap("btn_summon1");
  game->Tap("SummonPanel/btn_close");
  ASSERT_TRUE(Panel().isActive());
  game->Back();
  EXPECT_FALSE(Panel().isActive());
  EXPECT_EQ(User::data()->gem, 200);
  EXPECT_GT(Total(), before);

  game->Tap("btn_summon");
  EXPECT_GT(Summon("btn_summon1"), 0);
  game->Tap("SummonPanel/btn_close");
  EXPECT_FALSE(Panel().isActive());
}

TEST_F(Summons, BoxesOpenAWindowfulAtATimeAndOneAfterAnother) {
  Start(R"({"tut": -1, "attCheck": true, "rbox": 14})");
  const GachaPanel& reveal = *UM::Get<GachaPanel>();
  const auto shown = [&] {
    return std::count_if(reveal.slots.begin(), reveal.slots.end(),
                         [](GachaItem* item) { return item->node()->active_self(); });
  };
  ASSERT_EQ(reveal.SlotCount(), 12);
  // Total therefore starts at 10, and the comparison at the end asks for more than that.
  User::data()->hero.god_inv[0] = 10;

  // The window has 12 slots, so 14 boxes take two rounds. Items appear one by one, and the window
  // cannot be closed until the last is shown.
  for (const int boxes : {12, 2}) {
    game->Tap("btn_rbox");
    EXPECT_EQ(shown(), 0);
    game->Wait(0.32);
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(game->TryTap("GachaPanel/btn_esc"));
    game->Wait(1.3);
    EXPECT_EQ(shown(), boxes);
    game->Tap("GachaPanel/btn_esc");
  }
  EXPECT_EQ(User::data()->rbox, 0);
  EXPECT_GT(Total(), 10);
  EXPECT_NE(Driver::Find("btn_gods/NotiBadges"), nullptr);
}

}  // namespace
