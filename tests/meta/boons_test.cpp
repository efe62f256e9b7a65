/*
 * Checks the window that offers three boon cards: its pause and automatic pick, the draw, the
 * queue of waiting draws, and what chosen cards do to the hero and the record. The tests open it
 * with Show, often replace the first card with a known one, then tap or wait and look at the
 * result.
 */
#include <set>

#include "battle/fighters/hero.h"
#include "battle/indicators/hp_bars.h"
#include "game/player/user.h"
#include "meta/boons/choice_item.h"
#include "meta/boons/choice_panel.h"
#include "meta/main_screen/main_scene_panel.h"
#include "tests/support/game_test.h"
#include "ui/windows/um.h"

namespace {

class Boons : public GameTest {
 protected:
  static ChoicePanel& Panel() { return *UM::Get<ChoicePanel>(); }
  static ChoiceItem& FirstCard() { return *Panel().choiceItems.front(); }

  /// Opens the window with `card` in the first place, and waits until it takes taps.
  void Offer(const ChoiceData& card) {
    Panel().Show(false, 0, 0);
    // Show draws its own cards, so the known card has to be put in after it.
    FirstCard().Init(card);
    game->Wait(1.1);
  }
};

TEST_F(Boons, TheGameStandsStillUntilTheFirstCardPicksItself) {
  Start();
  Panel().Show(false, 0, 0);
  FirstCard().Init({.type = ChoiceType::Gold, .key = 1000});
  const int gold = User::data()->gold;
  game->Wait(0.5);
  // Cards do not take taps at first, which keeps a tap meant for the battle from choosing one.
  EXPECT_FALSE(game->TryTap("card0"));
  // At 10.8 seconds in total nothing is picked yet; at 11.1 the first card has been. The countdown
  // runs although the time scale is 0.
  game->Wait(10.3);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_EQ(User::data()->gold, gold);
  game->Wait(0.3);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(User::data()->gold, gold + 1000);
}

TEST_F(Boons, NoTitleShowsTwiceAndTheDrawAlwaysEnds) {
  Start(R"({"stageHigh": 200})");
  for (int draw = 0; draw < 200; ++draw) {
    // Odd draws are duels, in which a health card must not appear.
    const bool is_duel = draw % 2;
    Panel().Show(is_duel, 0, 5);
    std::set<std::string> titles;
    for (const ChoiceItem* card : Panel().choiceItems) {
      titles.insert(card->txt_name->text());
      EXPECT_FALSE(is_duel && card->data && card->data->type == ChoiceType::Health);
    }
    // The set drops repeats, so a size of 3 means that the three titles differ.
    EXPECT_EQ(titles.size(), 3);
    Panel().Hide();
  }
  // A single weight leaves the draw little to choose from, and it still has to end.
  Panel().chances_all = {1};
  Panel().Show(false, 0, 0);
  EXPECT_EQ(FirstCard().txt_name->text(), "Gold");
}

TEST_F(Boons, ASecondDrawWaitsItsTurnAndTheBackKeyClosesOneAtATime) {
  Start();
  Offer({.type = ChoiceType::Gold, .key = 1000});
  const int gold = User::data()->gold;
  // Both calls come while a window is open, so they wait. Choosing the gold opens the one with
  // index 0, shown as 1 / 5, and closing that brings up index 1.
  Panel().Show(true, 0, 5);
  Panel().Show(true, 1, 5);
  game->Tap("card0");
  EXPECT_EQ(User::data()->gold, gold + 1000);
  EXPECT_EQ(Driver::TextOf("ChoicePanel/txt_count"), "Boon 1 / 5");
  game->Back();
  game->Step();
  EXPECT_EQ(Driver::TextOf("ChoicePanel/txt_count"), "Boon 2 / 5");
  game->Back();
  EXPECT_FALSE(Panel().IsBusy());
  EXPECT_EQ(Driver::Find("MessageBox"), nullptr);
}

TEST_F(Boons, TheHealthCardIsWorthWhatIsMissingAndFillsTheBar) {
  Start();
  Hero& hero = *Hero::inst();
  Offer(ChoicePanel::HealthChoice());
  hero.hp_cur = hero.stat.hp;
  EXPECT_EQ(FirstCard().Score(), 0);
  hero.AddHP(-hero.stat.hp / 2, false);
  // Full health scores 0 and half of it missing scores 250, so the card's worth follows the hero's
  // state at the moment of asking.
  EXPECT_EQ(FirstCard().Score(), 250);
  FirstCard().Choose();
  EXPECT_EQ(hero.hp_cur, hero.stat.hp);
  EXPECT_EQ(UM::Scene<MainScenePanel>()->hpBar->bar->fill(), 1);
}

TEST_F(Boons, TimedCardsFillTheirSlotsAndAFifthSpiritReplacesTheOldest) {
  Start(R"({"stageHigh": 200, "hero": {"stat_soul": {"hp": 500}}})");
  const HeroData& progress = User::data()->hero;
  for (int race = 0; race < 5; ++race) {
    Offer({.type = ChoiceType::Spirit, .key = race});
    // Races 0 to 3 fill the four slots; only race 4 has to announce a replacement.
    EXPECT_EQ(FirstCard().txt_replace->text().empty(), race < 4);
    game->Tap("card0");
  }
  ASSERT_EQ(progress.spirits.size(), 4);
  // Spirit 0 was the oldest and is gone, so 1 now leads.
  EXPECT_EQ(progress.spirits.front()->id, 1);

  for (const ChoiceType type : {ChoiceType::God, ChoiceType::Artifact, ChoiceType::Throw}) {
    Offer({.type = type, .key = 1, .r = 60});
    game->Tap("card0");
  }
  for (const char* shown : {"spirit3/go", "god_slots/go", "artifact_slots/go", "thrown_slot/boon"}) {
    EXPECT_NE(Driver::Find(shown), nullptr) << shown;
  }
}

}  // namespace
