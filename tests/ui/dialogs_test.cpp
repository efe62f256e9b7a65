/*
 * Plays the dialogs as a user would, with taps, typing and the back key, and checks the window
 * stack, the callbacks and the balances that result. Most tests start from a resting game with a
 * loaded record; one runs before any record exists. Several go through a table of cases in one
 * game, so each round has to close its dialog before the next one opens.
 */
#include "foundation/string_ex.h"
#include "game/gm.h"
#include "meta/boons/choice_panel.h"
#include "platform/device.h"
#include "tests/ui/interface_test.h"
#include "ui/dialogs/common_input_field.h"
#include "ui/dialogs/common_little_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/other_dialogs.h"
#include "ui/dialogs/pop_number_input.h"
#include "ui/screen_saver.h"

namespace {

using StringEx::L;
using testing::ElementsAre;
using Dialogs = InterfaceTest;

TEST_F(Dialogs, OnePressOfTheBackKeyDoesOneThing) {
  StartResting();
  UIWindow &lower = *UM::FindWindow("StatPanel"), &upper = *UM::FindWindow("SettingsPanel");
  lower.Show();
  upper.Show();
  // A window that refuses the back key still takes the press: it stays open, and the window under
  // it must not close in its place.
  upper.isESCable = false;
  game->Back();
  EXPECT_THAT(UM::inst()->showings, ElementsAre(&lower, &upper));
  upper.isESCable = true;
  game->Back();
  EXPECT_THAT(UM::inst()->showings, ElementsAre(&lower));

  // The choice panel has the press to itself: the lower window stays, and time must run at normal
  // scale afterwards.
  UM::Get<ChoicePanel>()->Show(false, 0, 0);
  game->Step();
  game->Back();
  EXPECT_THAT(UM::inst()->showings, ElementsAre(&lower));
  EXPECT_EQ(Time::scale(), 1);
  game->Back();
  EXPECT_FALSE(Shown("MessageBox"));

  // Nothing is left to close, so these two presses bring up a box each.
  game->Back();
  game->Back();
  // The loop that follows cancels the newest box first and ends when a tap finds no target or no
  // box is shown.
  EXPECT_EQ(Scene::FindAll<MessageBox>().size(), 2u);
  while (game->TryTap(*Scene::FindAll<MessageBox>().back()->btn_cancel->node()) && Shown("MessageBox")) continue;
  EXPECT_FALSE(Shown("MessageBox"));
  // Cancelling the boxes must not have quit the game.
  EXPECT_FALSE(Engine::has_quit());
}

TEST_F(Dialogs, TheQuitPromptAndTheSaverWorkBeforeARecordIsLoaded) {
  // The preferences and the missing network are set up before the launch, so that the game is
  // still without a record four seconds later.
  WriteFile("prefs.json", R"({"prologue": 1})");
  Device::SetReachable(false);
  Launch().Wait(4);
  ASSERT_TRUE(UM::inst());
  ASSERT_FALSE(User::data());
  ScreenSaver::inst()->SetActive(true);
  game->Wait(2);
  EXPECT_TRUE(Shown("ScreenSaver/dim"));
  ScreenSaver::inst()->SetActive(false);
  game->Back();
  game->Tap("MessageBox/btn_ok");
  EXPECT_TRUE(Engine::has_quit());
  EXPECT_THAT(Driver::ProblemList(), testing::Each(testing::HasSubstr("network")));
  // The network problems were provoked on purpose, and TearDown fails a test that leaves any in
  // the list.
  Problems::Clear();
}

TEST_F(Dialogs, ABoxRunsItsCallbackOnlyWhenItsAmountWentThrough) {
  UserData& user = StartResting();
  const struct {
    const char* name;
    std::optional<Resource> amount;
    bool online, red, confirmed;
    int gems, soul;
  } cases[] = {
      {"the whole balance", Resource::Gem(-50), true, false, true, 0, 50},
      {"one too many", Resource::Gem(-51), true, true, false, 50, 50},
      {"only shown", Resource::Gem(-51, true), false, false, true, 50, 50},
      {"soul", Resource::New("soul", -20), true, false, true, 50, 30},
      {"too much soul", Resource::New("soul", -51), true, true, false, 50, 50},
      {"a reward", Resource::Gem(5), true, false, true, 55, 50},
      {"a reward offline", Resource::Gem(5), false, false, false, 50, 50},
      {"nothing offline", {}, false, false, true, 50, 50},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Both balances go back to 50 for each case, so -50 just fits and leaves 0 while -51 is one
    // too many, whatever the case before it spent.
    user.gem = 50;
    user.soul = 50;
    Device::SetReachable(test.online);
    bool confirmed = false;
    const Ref<MessageBox> box = &MessageBox::Show("?", test.amount, [&] { confirmed = true; });
    // Red marks an amount that the balance cannot cover. A reward offline is refused as well, but
    // its amount is not red.
    EXPECT_EQ(box->txt_require->color() == Colors::kRed, test.red);
    game->Tap("MessageBox/btn_ok");
    EXPECT_EQ(confirmed, test.confirmed);
    // A refused box stays open, so its cancel button can still be tapped, which also clears it
    // away for the next case. A confirmed box is already gone.
    EXPECT_EQ(game->TryTap("MessageBox/btn_cancel"), !test.confirmed);
    EXPECT_EQ(user.gem, test.gems);
    EXPECT_EQ(user.soul, BigNumber(test.soul));
  }
}

TEST_F(Dialogs, TheTextPromptTrimsRefusesBlanksAndLeavesNothingOnTheStack) {
  StartResting();
  std::vector<std::string> answers;
  // The second prompt takes the place of this one, whose callback must then never run and whose
  // typed text must not end up in the answer.
  Common_InputField::Show([](const std::string&) { ADD_FAILURE(); }, "first", "", true, 0);
  game->Type("left over");
  Common_InputField::Show([&](const std::string& text) { answers.push_back(text); }, "second", "", false, 14);
  EXPECT_EQ(UM::inst()->showings.size(), 1u);
  EXPECT_FALSE(Shown("Common_InputField(Clone)/btn_cancel"));
  // Blanks alone are refused with a logged message, and the prompt stays open for the next answer.
  Answer("   ");
  EXPECT_EQ(TimesLogged(L("EmptyInput")), 1);
  Answer("  two words ");
  EXPECT_THAT(answers, ElementsAre("two words"));
  game->Back();
  EXPECT_TRUE(UM::inst()->showings.empty());
  // An entry left behind on the stack would swallow this press; the MessageBox shows that there
  // was none.
  game->Back();
  EXPECT_TRUE(Shown("MessageBox"));
}

TEST_F(Dialogs, ANicknameCanBeComposedInKoreanAndJapanese) {
  const UserData& user = StartResting();
  for (const auto& [typed, composing] : {std::pair{"용감한", "곰"}, {"勇者", "さくら"}}) {
    User::ReqChangeNick(true, {});
    game->Type(typed);
    // The last syllables are still being composed when OK is tapped, and the nickname must include
    // them after the committed text.
    Input::Feed::Composition(composing);
    game->Step();
    game->Tap("Common_InputField(Clone)/btn_ok");
    game->Wait(0.5);
    EXPECT_EQ(user.nick, std::string(typed) + composing);
    EXPECT_FALSE(Shown("InputField"));
  }
}

TEST_F(Dialogs, TheNumberPromptWrapsAndKeepsTypedNumbersWithinItsBounds) {
  StartResting();
  const struct {
    float start;
    const char *button, *typed;
    float chosen;
  } cases[] = {{58, "btn_up", "", 30}, {30, "btn_down", "", 60}, {40, "btn_up", "", 44}, {40, "", "999", 60},
               {40, "", "-3", 30},     {40, "", "x", 40},        {40, "", "nan", 40}};
  // The bounds are 30 and 60 with a step of 4. From 58, up would give 62 and wraps to 30; from 30,
  // down would give 26 and wraps to 60. Typed numbers are clamped instead, 999 to 60 and -3 to 30,
  // and text that is no number leaves 40.
  for (const auto& test : cases) {
    // Zero lies outside the bounds, so a callback that did not run cannot pass for a choice.
    float chosen = 0;
    PopNumberInput::Show(
        "?", 30, 60, 4, [&](float number) { chosen = number; }, test.start);
    if (*test.button) {
      game->Tap(std::string("PopNumberInput/") + test.button);
    } else {
      game->Tap("PopNumberInput/input");
      // Two presses delete the two digits of the starting value 40 before the new text is typed.
      Press(Key::Backspace);
      Press(Key::Backspace);
      game->Type(test.typed);
    }
    game->Tap("PopNumberInput/btn_ok");
    EXPECT_EQ(chosen, test.chosen) << test.start << test.button << test.typed;
  }
}

TEST_F(Dialogs, TheMenuOpensBesideThePointerAndStaysOnTheScreen) {
  StartResting();
  int picked = 0;
  const std::pair<Vec2, Vec2> pointers_and_centres[] = {
      {{640, 360}, {150, 48}}, {{940, 560}, {300, 200}}, {{1270, 710}, {480, 302}}, {{10, 10}, {-480, -302}}};
  // Centres are measured from (640, 360), where the 300 wide menu begins at the pointer and has
  // its centre 150 to the right. At (1270, 710) the pointer is 630 from the middle and the centre
  // at 480, so the menu extends inwards. At (940, 560) it is centred on the pointer.
  for (const auto& [pointer, centre] : pointers_and_centres) {
    Input::Feed::PointerMove(pointer);
    // Lets the game take in the pointer's move before the menu opens and places itself by it.
    game->Step();
    Common_LittleMenu::Show(300, 45, {{"one", {}}, {"two", [&] { ++picked; }}});
    EXPECT_LT((Common_LittleMenu::inst()->go->local_position() - centre).Length(), 0.1f) << pointer.x;
    // Entries are numbered from 0, so this is "two", whose callback counts one pick for each of
    // the four positions.
    game->Tap("Image_grid/entry1");
    EXPECT_FALSE(Shown("Image_grid"));
  }
  EXPECT_EQ(picked, 4);
}

TEST_F(Dialogs, TheListWindowAndThePlainPromptOpenAndAnswer) {
  StartResting();
  const Ref<Node> row = Place<Image>().node();
  Common_ScrollView::Show("List", {row}, true);
  EXPECT_TRUE(Shown("Viewport/Content/placed"));
  game->Tap("Common_ScrollView(Clone)/btn_esc");
  EXPECT_TRUE(UM::inst()->showings.empty());
  Common_ScrollView::Show("List", {}, false);
  game->Back();
  // The reference turns false once its node is destroyed, so the window has disposed of the row it
  // was given.
  EXPECT_FALSE(row);

  std::vector<std::pair<MessageBoxResult, std::string>> answers;
  for (const std::string button : {"btn_ok", "dim"}) {
    // The button's name is also the prompt's text, so an answer shows which tap it came from.
    // Tapping `dim` answers NO but still passes the text on.
    PopInput::Show("Name", button, [&](auto result, const std::string& text) { answers.emplace_back(result, text); });
    game->Tap("PopInput(Clone)/" + button);
  }
  EXPECT_THAT(answers,
              ElementsAre(testing::Pair(MessageBoxResult::OK, "btn_ok"), testing::Pair(MessageBoxResult::NO, "dim")));
}

}  // namespace
