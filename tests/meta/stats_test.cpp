/*
 * Checks what stat levels, resets and nicknames cost, first through the price functions alone and
 * then through the windows. Each window test starts from a record with just enough currency, so
 * that the amount left over shows which price was charged and the next purchase fails for lack of
 * it.
 */
#include "battle/fighters/hero.h"
#include "game/player/user.h"
#include "meta/stats/stat_items.h"
#include "meta/stats/stat_panel.h"
#include "platform/scene.h"
#include "tests/support/game_test.h"
#include "ui/dialogs/message_box.h"
#include "ui/windows/um.h"

namespace {

using Stats = GameTest;

TEST(StatPrices, GrowWithTheLevel) {
  for (const auto& [level, price] : {std::pair{0, 1}, {1, 2}, {2, 4}, {8, 17}, {11, 25}, {49, 161}, {99, 398}}) {
    EXPECT_EQ(StatItemRune::GetPriceToLevelUp(level), price) << level;
  }
  // The listed prices fit 100 * level * (0.99 + 0.01 * level): level 10 gives 1000 * 1.09 = 1090.
  for (const auto& [level, price] : {std::pair{0, 0}, {1, 100}, {2, 202}, {10, 1090}, {100, 19'900}}) {
    EXPECT_NEAR(static_cast<float>(StatItemSoul::GetPriceToLevelUp(level)), price, 0.01) << level;
  }
}

TEST_F(Stats, SoulLevelsShareOnePriceAndAResetRefundsThem) {
  Start(R"({"tut": -1, "attCheck": true, "soul": {"n": 350, "u": 0}})");
  Time::SetScale(0);
  const UserData& user = *User::data();
  const float soul = static_cast<float>(user.soul);
  const BigNumber attack = Hero::inst()->stat.of.atk;

  game->Tap("btn_stat");
  EXPECT_EQ(Driver::Find("btn_reset"), nullptr);
  // The price follows the levels of all stats together, so the three taps cost 0 + 100 + 202 =
  // 302. The fourth level would cost 306, and only 48 of the 350 are left.
  for (const std::string stat : {"atk", "atk", "hp"}) game->Tap("StatPanelSoul/" + stat + "/btn_up");
  EXPECT_EQ(user.lv_soul, 3);
  EXPECT_NEAR(static_cast<float>(user.soul), soul - 302, 0.01);
  EXPECT_GT(Hero::inst()->stat.of.atk, attack);
  EXPECT_EQ(Driver::TextOf("StatPanelSoul/hp/txt_lv"), "<b>Lv.1</b> <color=white>+10</color>");
  EXPECT_FALSE(game->TryTap("StatPanelSoul/def/btn_up"));
  EXPECT_FALSE(game->TryTap("StatPanelSoul/hp/btn_down"));

  game->Back();
  game->Tap("btn_stat");
  const int gems = user.gem;
  game->Tap("btn_reset");
  game->Tap("btn_ok");
  EXPECT_EQ(user.lv_soul, 0);
  EXPECT_EQ(user.gem, gems - 100);
  EXPECT_NEAR(static_cast<float>(user.soul), soul, 0.01);
  EXPECT_EQ(Hero::inst()->stat.of.atk, attack);
}

TEST_F(Stats, AStackedBoxThatNoLongerAppliesChargesNothing) {
  Start(R"({"tut": -1, "attCheck": true, "gem": 500, "hero": {"stat_soul": {"hp": 2, "atk": 1}}})");
  game->Tap("btn_stat");
  StatPanelSoul& half = *UM::Get<StatPanel>()->soul;
  // Opens two boxes for the same question before either is answered, then confirms both. The
  // second has to notice that the state it asked about is gone.
  const auto confirm_twice = [&](const Action& ask) {
    ask();
    ask();
    for (MessageBox* box : Scene::FindAll<MessageBox>()) box->Btn_Ok();
    game->Step();
  };

  confirm_twice([&] { half.items.front()->Btn_Down(); });
  // Level 1 could be lowered too, but the second box was asked at level 2, so one level and one
  // gem go.
  EXPECT_EQ(User::data()->hero.stat_soul.hp, 1);
  EXPECT_EQ(User::data()->gem, 499);
  confirm_twice([&] { half.Btn_ResetStat(); });
  EXPECT_EQ(User::data()->gem, 399);
}

TEST_F(Stats, EachRuneLevelHasItsOwnPrice) {
  Start(R"({"rune": 4})");
  game->Tap("btn_stat");
  game->Tap("StatPanel/tab_rune");
  // Runes are priced by the level of their own stat: 1 + 2 leaves 1 of 4. The third level costs 4,
  // while the first level of another stat still costs 1.
  for (int i = 0; i < 2; ++i) game->Tap("StatPanelRune/rgn/btn_up");
  EXPECT_EQ(User::data()->rune, 1);
  EXPECT_EQ(Driver::TextOf("StatPanelRune/rgn/txt_lv"), "<b>Lv.2</b> <color=white>+0.4</color>");
  EXPECT_FALSE(game->TryTap("StatPanelRune/rgn/btn_up"));
  EXPECT_TRUE(game->TryTap("StatPanelRune/atk/btn_up"));
}

TEST_F(Stats, OnlyTheFirstNicknameIsFree) {
  Start(R"({"gem": 150})");
  game->Tap("btn_power");
  for (const auto& [nick, gems] : {std::pair{"Mira", 150}, {"Tobin", 50}}) {
    game->Tap("btn_nick");
    game->Tap("btn_ok");
    game->Tap("InputField");
    game->Type(nick);
    game->Tap("btn_ok");
    game->Wait(1);
    EXPECT_EQ(Driver::TextOf("FinalStatPanel/txt_name"), nick);
    EXPECT_EQ(Driver::TextOf("txt_nick"), nick);
    EXPECT_EQ(User::data()->gem, gems);
  }
  // A rename costs 100 gems and 50 are left, so confirming must not lead to the input field.
  game->Tap("btn_nick");
  game->Tap("btn_ok");
  EXPECT_EQ(Driver::Find("InputField"), nullptr);
}

}  // namespace
