/*
 * Plays the collection windows through the running game: artifacts, gods, equipment and spirits
 * are levelled by tapping, and the hero's stats are compared before and after. The fixture starts
 * a game from a record spliced together out of JSON. The tests then read and write the live
 * record, so a value assigned there is what the next tap works with. Expected stats come mostly
 * from the tables the game itself loads, so few balance figures are repeated here. Several tests
 * end with a restart that compares the saved lists and the fighter's stats with those from before.
 */
#include <gmock/gmock.h>

#include "battle/fighters/hero.h"
#include "battle/stage/stage.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/gods/goddess.h"
#include "meta/stages/result_panel.h"
#include "platform/format.h"
#include "tests/support/game_test.h"
#include "ui/popups/simple_popup.h"
#include "ui/widgets/item_slot.h"
#include "ui/windows/um.h"

namespace {

using testing::HasSubstr;

class Collection : public GameTest {
 protected:
  /// Starts past the guide quest, with these members in the hero's record.
  void StartWith(const std::string& members) {
    // The text lands between the braces of "hero", so it has to be bare key-value pairs joined by
    // commas. The "}}" closes the hero and then the record.
    Start(R"({"tut": -1, "attCheck": true, "gold": 5000, "hero": {)" + members + "}}");
  }
  static HeroData& hero() { return User::data()->hero; }
  static float Power() { return static_cast<float>(Hero::inst()->GetPower()); }
  static float Health() { return static_cast<float>(Hero::inst()->stat.hp); }
  static bool HasBadge(const std::string& button) { return Driver::Find(button + "/NotiBadges"); }

  /// Taps a row's level-up button and sits through the result.
  void Roll(const std::string& row) {
    // The result has to be open right after the tap and gone 0.8 seconds later. A caller may
    // therefore tap the row again as soon as this returns.
    game->Tap(row + "/btn_up");
    EXPECT_NE(Driver::Find("EnhancePanel"), nullptr);
    game->Wait(0.8);
    EXPECT_EQ(Driver::Find("EnhancePanel"), nullptr);
  }

  /// Quits, and expects the same collections and the same stats from the next launch.
  void ExpectKeptByARestart() {
    // Both values are copied before the restart, because the driver answers for the game that is
    // running now.
    const Json before = Driver::Record()["hero"], stats = Driver::Fight()["fighters"].Items().at(0)["stat"];
    // One answer comes back per command, so index 1 is the record and index 2 the stage.
    const std::vector<Json> after = Restart("start\nrecord\nstage");
    ASSERT_EQ(after.size(), 3);
    for (const char* list : {"art_lvs", "art_inv", "art_ehc", "god_lvs", "god_inv", "god_ehc", "equip_lvs", "equip_inv",
                             "equip_now", "spr_lvs"}) {
      EXPECT_EQ(after[1]["record"]["hero"][list], before[list]) << list;
    }
    EXPECT_EQ(after[2]["fighters"].Items().at(0)["stat"], stats);
  }
};

struct ShardKind {
  // The key is the prefix of the record's lists: "art" stands for "art_inv" and its siblings.
  std::string key, button, window;
  // Pointers to members let one test body work on either pair of lists in the live record.
  std::vector<int> HeroData::*levels, HeroData::*shards;
  // A function, so that the table is looked up while the test runs and not when the parameters are
  // built.
  const BuffData& (*first_row)();
};

class Shards : public Collection, public testing::WithParamInterface<ShardKind> {};

TEST_P(Shards, BuyLevelsByChanceAndGoldBuysStats) {
  const ShardKind& kind = GetParam();
  const std::string row = kind.window + "/0";
  StartWith(Format(R"("{0}_inv": [10])", kind.key));
  // These refer to elements of the live lists. Assigning to them changes what the game sees, and
  // they hold only as long as the lists are not reallocated.
  int &level = (hero().*kind.levels)[0], &shards = (hero().*kind.shards)[0];
  const float health = Health(), power = Power();
  EXPECT_TRUE(HasBadge(kind.button));
  game->Tap(kind.button);
  EXPECT_EQ(Driver::Find(row + "/go_lock"), nullptr);
  EXPECT_NE(Driver::Find(kind.window + "/5/go_lock"), nullptr);
  EXPECT_EQ(Driver::Find(row + "/btn_ehc"), nullptr);

  // A failed roll costs as much as one that succeeds.
  int failures = 0;
  // Chance decides each roll, so the loop goes on until it has seen at least one success and one
  // failure.
  while (level == 0 || failures == 0) {
    const int before = level;
    // A roll costs 5 * level + 10 shards. At level 2 that is 20, so 23 are handed out and 3 must
    // be left, whichever way the roll goes.
    shards = 5 * level + 10 + 3;
    game->Step();
    Roll(row);
    ASSERT_EQ(shards, 3);
    failures += level == before;
  }
  // Three shards are below even the first price of 10.
  EXPECT_FALSE(game->TryTap(row + "/btn_up"));
  EXPECT_GT(Power(), power);
  // The bonus grows in proportion to the level: a row with hp 0.1 at level 3 would give a factor
  // of 1.3.
  const float factor = 1 + kind.first_row().hp * static_cast<float>(level);
  EXPECT_NEAR(Health(), health * factor, 0.01);

  // The first of a table enhances health, by ten points a level.
  User::data()->gold = 10 + 30 + 5;
  // The two steps cost 10 and 30 gold, which leaves 5, too little for a third.
  for (int i = 0; i < 2; ++i) game->Tap(row + "/btn_ehc");
  EXPECT_FALSE(game->TryTap(row + "/btn_ehc"));
  EXPECT_EQ(User::data()->gold, 5);
  // Enhanced points are added before the factor applies. With 100 health and a factor of 1.5 the
  // result is 180, not 170.
  EXPECT_NEAR(Health(), (health + 20) * factor, 0.01);

  game->Tap(kind.window + "/btn_close");
  EXPECT_FALSE(HasBadge(kind.button));
  ExpectKeptByARestart();
}

INSTANTIATE_TEST_SUITE_P(
    Collection, Shards,
    testing::Values(ShardKind{"art", "btn_artifacts", "ArtifactsPanel", &HeroData::art_lvs, &HeroData::art_inv,
                              []() -> const BuffData& { return GameData::meta().artf.at(0); }},
                    ShardKind{"god", "btn_gods", "GodsPanel", &HeroData::god_lvs, &HeroData::god_inv,
                              []() -> const BuffData& { return GameData::meta().god.at(0); }}),
    [](const auto& test) { return test.param.window; });

TEST_F(Collection, AnActiveGodAndArtifactCountDownInGameTimeAndLetGo) {
  StartWith(R"("god": {"id": 0, "r": 6}, "artifact": {"id": 0, "r": 3})");
  // An active artifact counts with twice its row's hp, a god with the hp of its own effect.
  const float god = 1 + GameData::meta().god.at(0).e.hp, artifact = 1 + 2 * GameData::meta().artf.at(0).hp;
  const float blessed = Health(), remaining = hero().god->r;
  // The node is kept by reference so that it can still be asked about once it is inactive.
  const Node& figure = *Stage::inst()->god->spr->node();
  EXPECT_TRUE(figure.active_self());

  Time::SetScale(0);
  game->Wait(10);
  EXPECT_EQ(hero().god->r, remaining);
  Time::SetScale(1);
  // This outlasts the artifact's 3 seconds and leaves the god roughly 3 of his 6.
  game->Wait(3.1);
  EXPECT_EQ(hero().artifact, nullptr);
  EXPECT_EQ(Driver::Find("ArtifactSlot/txt_remain"), nullptr);
  EXPECT_NEAR(std::stof(Driver::TextOf("GodSlot/txt_remain")), remaining - 3, 0.15);
  // Dividing one factor out gives the new health, so the two bonuses multiply and end
  // independently.
  EXPECT_NEAR(Health(), blessed / artifact, 0.01);

  game->Tap("GodSlot/btn");
  EXPECT_EQ(SimplePopup::inst()->txt->text(), GameData::meta().god.at(0).e.ToStringInfo());

  game->Wait(3);
  EXPECT_EQ(hero().god, nullptr);
  EXPECT_NEAR(Health(), blessed / artifact / god, 0.01);
  game->Wait(2);
  EXPECT_FALSE(figure.active_self());
}

TEST_F(Collection, ALevelOfEquipmentDressesTheHeroAndTheIndexDressesHimBack) {
  StartWith(R"("equip_lvs": [0, 0, 0, 4], "equip_now": [0, 0, 0, 1], "equip_inv": [0, 0, 0, 40])");
  const MetaData& tables = GameData::meta();
  const auto wears = [&](int id) {
    return Hero::inst()->sr_helm->sprite() == tables.helm.at(id).GetIcon(EquipType::Helm);
  };
  EXPECT_TRUE(HasBadge("btn_equip"));
  game->Tap("btn_equip");
  // A failed roll must use up all 40 shards and leave the worn helm alone. The loop hands out
  // another 40 until the level rises from 4 to 5, and the new helm is then put on unasked.
  while (hero().equip_lvs[3] == 4) {
    EXPECT_TRUE(wears(1));
    hero().equip_inv[3] = 40;
    game->Step();
    Roll("EquipPanel/Helm");
    ASSERT_EQ(hero().equip_inv[3], 0);
  }
  EXPECT_TRUE(wears(5));
  EXPECT_FALSE(HasBadge("btn_equip"));
  // The helm draws on the armour's table.
  BuffData owned;
  // Level 5 sums rows 0 to 4, although the helm on view is design 5.
  for (int id = 0; id < 5; ++id) owned += tables.armor.at(id);
  EXPECT_EQ(Hero::inst()->buff_equip, owned);

  const float power = Power();
  game->Tap("EquipPanel/Helm/btn_index");
  EXPECT_NE(Driver::Find("IndexPanel/11"), nullptr);
  EXPECT_EQ(Driver::Find("IndexPanel/12"), nullptr);
  // Design 6 lies above level 5, so the tap changes nothing and the index stays open for the next
  // one.
  game->Tap("IndexPanel/6");
  EXPECT_TRUE(wears(5));
  game->Tap("IndexPanel/2");
  EXPECT_EQ(Driver::Find("IndexPanel"), nullptr);
  EXPECT_TRUE(wears(2));
  // Changing the look leaves power alone, since the bonus follows the level and not the design
  // worn.
  EXPECT_EQ(Power(), power);
  ExpectKeptByARestart();
}

TEST_F(Collection, EquipmentStopsAtItsLastDesign) {
  StartWith(R"("equip_lvs": [9999], "equip_inv": [9999])");
  const int last = static_cast<int>(GameData::meta().weapon.size()) - 1;
  // There are shards in plenty, but with no design left to reach they must not light the badge.
  EXPECT_FALSE(HasBadge("btn_equip"));
  game->Tap("btn_equip");
  EXPECT_FALSE(game->TryTap("EquipPanel/Weapon/btn_up"));
  game->Tap("EquipPanel/Weapon/btn_index");
  game->Tap(Format("IndexPanel/{0}", last));
  EXPECT_EQ(hero().equip_now[0], last);
  game->Tap("EquipPanel/Weapon/btn_nextdesc");
  EXPECT_THAT(SimplePopup::inst()->txt->text(), HasSubstr("None"));
}

TEST_F(Collection, ASpiritLevelCostsGoldAndKeepsItsExperience) {
  // Spirits 6 and 7 sit on either side of the first threshold of 10,000, and spirit 9 has no
  // experience and so no row.
  StartWith(R"("spr_exp": [0, 0, 0, 0, 0, 0, 9999, 10000, 5, 0])");
  const Race& race = GameData::meta().race.at(7);
  const auto row = [](int id) { return "SpiritsPanel/" + std::string(GameData::meta().race.at(id).nick); };
  const float power = Power();
  EXPECT_TRUE(HasBadge("btn_spirits"));
  Time::SetScale(0);
  game->Tap("btn_spirits");
  // A path without an index finds the first match, so equality with row 7 proves the order.
  EXPECT_EQ(Driver::Find("SpiritsPanel/SpiritItem"), Driver::Find(row(7))) << "the one that can level comes first";
  EXPECT_EQ(Driver::Find(row(9)), nullptr);
  EXPECT_FALSE(game->TryTap(row(6) + "/btn_up"));

  const int gold = User::data()->gold;
  game->Tap(row(7) + "/btn_up");
  EXPECT_EQ(User::data()->gold, gold - 500);
  // The experience is not spent: the count stays at 10,000 while the target moves up to 30,000.
  EXPECT_EQ(Driver::TextOf(row(7) + "/txt_count"), "10,000 / 30k");
  // Fractions round up: a race with 100 hp would lend 8, from 7.6.
  EXPECT_EQ(Hero::inst()->stat_spirit.hp, std::ceil(0.076f * static_cast<float>(race.hp)));
  EXPECT_GT(Power(), power);
  EXPECT_FALSE(HasBadge("btn_spirits"));
  ExpectKeptByARestart();
}

TEST_F(Collection, ASlotCountsWhatItHoldsInDigitGroups) {
  Start();
  ItemSlot& slot = *UM::Get<ResultPanel>()->rewardSlots.front();
  for (const auto& [count, shown] : {std::pair{2500, "x2,500"}, {2, "x2"}}) {
    GameData::meta().race.at(0).InitToSlotAsSpirit(&slot, count);
    // The brackets belong to the tags around the number and pin both its ends. A bare "x2" would
    // also be found in "x2,500".
    EXPECT_THAT(slot.txt_5->text(), HasSubstr(std::string(">") + shown + "<")) << count;
  }
}

TEST_F(Collection, WhatTheTablesDoNotKnowIsIgnoredAndKept) {
  std::string long_list = "[0";
  // Gives 200 entries, zeros except for a 7 at index 199, which has to survive the round trip.
  for (int i = 1; i < 200; ++i) long_list += i < 199 ? ",0" : ",7]";
  std::string members =
      R"("god": {"id": 500, "r": 1}, "artifact": {"id": -3, "r": 1}, "equip_now": [900, 900, 900, 900, 900, 900, 900])";
  const auto lists = {"art_lvs", "art_inv",   "art_ehc",   "god_lvs", "god_inv",
                      "god_ehc", "equip_lvs", "equip_inv", "spr_lvs", "spr_exp"};
  for (const char* list : lists) members += Format(R"(, "{0}": {1})", list, long_list);
  StartWith(members);

  for (const std::string name : {"artifacts", "gods", "spirits", "summon"}) {
    // The summon button is tapped like the others, but its badge is left out of the check.
    EXPECT_FALSE(name != "summon" && HasBadge("btn_" + name)) << name;
    game->Tap("btn_" + name);
    game->Back();
  }
  game->Tap("btn_equip");
  game->Tap("EquipPanel/Ring/btn_index");
  game->Wait(3);
  EXPECT_EQ(Driver::Find("GodSlot/txt_remain"), nullptr);
  EXPECT_FALSE(Stage::inst()->god->spr->node()->active_self());
  EXPECT_EQ(Hero::inst()->buff_art + Hero::inst()->buff_god + Hero::inst()->buff_equip, BuffData{});
  EXPECT_EQ(Hero::inst()->stat_spirit.hp, 0);

  // Read from a fresh launch, so this shows what was saved and not what was still in memory.
  const Json kept = Restart("start\nrecord").at(1)["record"]["hero"];
  for (const char* list : lists) EXPECT_EQ(kept[list].Items().at(199).AsInt(), 7) << list;
  EXPECT_EQ(kept["god"]["id"].AsInt(), 500);
  EXPECT_EQ(kept["artifact"]["id"].AsInt(), -3);
  EXPECT_EQ(kept["equip_now"].Items().at(0).AsInt(), 900);
}

}  // namespace
