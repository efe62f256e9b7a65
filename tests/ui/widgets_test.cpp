/*
 * Plays the small widgets one by one: ticker, dialogue, bubbles, rounded boxes, button helpers,
 * counting texts, screen log and pooled floating texts. The resting game is started before each
 * test, and a widget that needs parts gets them through the `wire` argument of `Place`, ahead of
 * its hooks. Most expectations are about time, so the tests step the game and look shortly before
 * and after a change is due.
 */
#include "tests/ui/interface_test.h"
#include "ui/debug/debug_views.h"
#include "ui/debug/ui_pool_floatings.h"
#include "ui/flavour/dialogue.h"
#include "ui/flavour/radio.h"
#include "ui/popups/simple_popup.h"
#include "ui/widgets/rounded_rect.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/ui_util.h"

namespace {

using testing::ElementsAre;

class SmallWidgets : public InterfaceTest {
 protected:
  void SetUp() override { StartResting(); }

  // Adds a child with a `RectTransform` and then the component, whose node stays owned by
  // `owner`'s node.
  template <class T>
  static T& AddPart(const Component& owner) {
    Node& part = owner.node()->AddChild("part");
    RectTransform::Of(part);
    return part.Add<T>();
  }
  // The image has to be a raycast target, or the button would have no area for a tap to hit.
  static void MakeButton(const Component& owner) {
    owner.node()->Add<Image>().raycast_target = true;
    owner.node()->Add<Button>();
  }
};

TEST_F(SmallWidgets, TheTickerPutsBreakingNewsFirstAndALongLinePassesInSeconds) {
  Radio& radio = *Radio::inst();
  // Steps until the ticker's text is shown or hidden as asked and returns the time that took. It
  // gives up after 60 seconds, so a stuck ticker fails the test instead of hanging it.
  const auto seconds_until = [&](bool shown) {
    const double start = Time::now();
    while (radio._text->node()->active() != shown && Time::now() < start + 60) game->Step();
    return Time::now() - start;
  };
  // Waits out the line already running, so that the next one to appear comes from the breaking
  // news.
  seconds_until(false);
  radio._breaking = {"Short", std::string(60, 'w')};
  seconds_until(true);
  EXPECT_EQ(radio._text->text(), "Short");
  // A short line stays 3.5 seconds and a gap of 1.5 follows. The 60 wide letters have to scroll
  // past, so only a range is asked of them.
  EXPECT_NEAR(seconds_until(false), 3.5, 0.05);
  EXPECT_NEAR(seconds_until(true), 1.5, 0.05);
  EXPECT_THAT(seconds_until(false), testing::AllOf(testing::Gt(5), testing::Lt(15)));
}

TEST_F(SmallWidgets, ATapCompletesADialogueLineAndTheNextMovesOn) {
  const std::string line(100, 'a');
  bool ended = false;
  // The second line is opened from the callback of the first, so `ended` turns true only once both
  // have been tapped through.
  Dialogue::Show({.teller = "Guide", .dialog = line}, [&] { Dialogue::Show({.dialog = "."}, [&] { ended = true; }); });
  game->Tap("dialog(Clone)");
  EXPECT_EQ(Dialogue::inst()->txt_dialog->text(), line);
  game->Tap("dialog(Clone)");
  // The second line has no teller, so the name must be hidden again.
  EXPECT_FALSE(Shown("dialog(Clone)/name"));
  // Long enough to write out the single character, so the next tap moves on instead of completing
  // the line.
  game->Wait(0.1);
  game->Tap("dialog(Clone)");
  EXPECT_TRUE(ended);

  Clippy::Inst()->Show("UI/narrator", "Only a hint");
  // Without a callback the hint lets taps pass; with one, as below, it takes them.
  EXPECT_FALSE(game->TryTap("Clippy"));
  Clippy::Inst()->Show("UI/narrator", "Tap me", {}, [&] { ended = false; });
  game->Tap("Clippy");
  EXPECT_FALSE(ended);
}

TEST_F(SmallWidgets, BubblesAndBannersStayForTheirTime) {
  auto& narrator = Place<BlahBlah>([](BlahBlah& blah) {
    blah.narrator = &AddPart<Image>(blah);
    blah.bubble = AddPart<Image>(blah).node();
    blah.text = &AddPart<Text>(*blah.bubble->rect());
    blah.text->overflow = Text::Overflow::Spill;
  });
  // Twenty letters more keep the bubble up for about two seconds more. The bubble is checked 0.1
  // to either side, so 30 letters must show at 5.0 and be gone at 5.2.
  for (const auto& [length, seconds] : {std::pair{10, 3.0}, {30, 5.1}, {50, 7.0}}) {
    narrator.Blah(std::string(length, 'a'), 0);
    game->Wait(seconds - 0.1);
    EXPECT_TRUE(narrator.bubble->active()) << length;
    game->Wait(0.2);
    EXPECT_FALSE(narrator.bubble->active()) << length;
  }

  auto& banner = Place<ShoutUI>([](ShoutUI& shout) {
    shout.icon = &AddPart<Image>(shout);
    shout.text = &AddPart<Text>(shout);
  });
  // "b" arrives 2.1 seconds after "a", while that is still up, and is dropped. "c" arrives after
  // 4.2 and is shown.
  for (const auto& [words, shown] : {std::pair{"a", "a"}, {"b", "a"}, {"c", "c"}}) {
    banner.Show(nullptr, words);
    EXPECT_EQ(banner.text->text(), shown);
    game->Wait(2.1);
  }
}

TEST_F(SmallWidgets, ARoundedBoxIsCutByItsFillAndMissedAtItsCorners) {
  auto& box = Place<RoundedRect>();
  box.fillStyle = FillStyle::HorizontalForward;
  box.SetFill(0.25f);
  box.enableShadow = true;
  UiMesh mesh;
  box.PopulateMesh(mesh);
  // Six vertices belong to the shadow and six to the box. The shadow comes first, so that it is
  // drawn beneath, and reaches down to -60 where the box ends at -50.
  ASSERT_EQ(mesh.vertices.size(), 12u);
  EXPECT_EQ(mesh.vertices[0].position.y, -60);
  // A quarter of the width of 100, from the left edge at -50, ends at -25. `uv1` keeps the full
  // 100, so the cut does not change the size the corners are based on.
  EXPECT_EQ(mesh.vertices[6].position.x, -25);
  EXPECT_EQ(mesh.vertices[6].uv0.x, 0.25f);
  EXPECT_EQ(mesh.vertices[6].uv1.x, 100);
  EXPECT_FALSE(box.HitTest({49, -49}));
  // This point lies outside the filled quarter and still counts as a hit: the fill cuts the
  // picture, not the touch area.
  EXPECT_TRUE(box.HitTest({49, 0}));
}

TEST_F(SmallWidgets, ButtonsRepeatOpenWindowsAndShowTips) {
  int repeats = 0;
  auto& repeater = Place<PointerDownInterval>(MakeButton);
  repeater.onDown.Add([&] { ++repeats; });
  game->Hold("placed", 0.5);
  // Time after the release, in which the count must not grow any further.
  game->Wait(0.5);
  EXPECT_EQ(repeats, 3);

  Place<MakeThisSimpleTooltip>([](MakeThisSimpleTooltip& tooltip) {
    MakeButton(tooltip);
    tooltip.tip = "Music";
  });
  // Several nodes are called "placed" by now, so this one is found by its component's name.
  game->Tap("MakeThisSimpleTooltip");
  EXPECT_EQ(Driver::TextOf("SimplePopup/txt"), "Music");

  Place<ButtonToShowUIWindowWithName>([](ButtonToShowUIWindowWithName& opener) {
    MakeButton(opener);
    opener.targetToShow = "SettingsPanel";
  });
  game->Tap("Canvas/ButtonToShowUIWindowWithName");
  EXPECT_TRUE(Shown("SettingsPanel"));
}

TEST_F(SmallWidgets, TextsCountUpAndCycle) {
  auto& score = Place<TweenScoring>([](TweenScoring& counter) { counter.node()->Add<Text>(); });
  score.Add_Tweening(0, 1000);
  // The first step of the count is visible at once, before a frame has passed.
  EXPECT_EQ(score._text->text(), "20");
  game->Wait(2.5);
  EXPECT_EQ(score._text->text(), "1000");
  // A count that would go down skips the animation and shows its end value.
  score.Add_Tweening(9, 5);
  EXPECT_EQ(score._text->text(), "5");

  Place<RepeatText>([](RepeatText& repeat) {
    repeat.node()->Add<Text>();
    repeat.texts = {"a", "b"};
  });
  // Texts change about once a second. Waiting 1.05 puts the looks at 0, 1.05 and 2.10, each just
  // after a change.
  for (const char* text : {"a", "b", "a"}) {
    EXPECT_EQ(Driver::TextOf("Canvas/RepeatText"), text);
    game->Wait(1.05);
  }

  bool told = false;
  // A line takes 0.1 + 0.3 + 0.1 = 0.5 seconds. "two" is therefore up at 0.7, and the callback has
  // run by 1.2.
  UIUtil::inst()->StartRoutine(UIUtil::Co_Prologue({"one", "two"}, 0.1f, 0.3f, 0.1f, [&] { told = true; }));
  game->Wait(0.7);
  EXPECT_EQ(Driver::TextOf("Canvas/prologue"), "two");
  game->Wait(0.5);
  EXPECT_TRUE(told);
}

TEST_F(SmallWidgets, TheScreenLogKeepsNineLinesAndBreaksLongOnes) {
  for (int i = 0; i < 9; ++i) DebugLog::Show(std::to_string(i));
  game->Wait(10);
  DebugLog::Show(std::string(200, 'x'));
  game->Wait(10);
  // The long entry counts as one of the nine, so only "0" has to go. Its 200 letters are broken
  // into 79 + 79 + 42.
  EXPECT_EQ(Driver::TextOf("DebugLog/Text"), "\n1\n2\n3\n4\n5\n6\n7\n8\n" + std::string(79, 'x') + "\n" +
                                                 std::string(79, 'x') + "\n" + std::string(42, 'x'));
  // The log disappears about 15 seconds after its newest entry: it is still there at 10 and gone
  // at 15.1.
  game->Wait(5.1);
  EXPECT_FALSE(Shown("DebugLog/Text"));
}

TEST_F(SmallWidgets, EveryPooledFloatingShowsAndHidesAgain) {
  auto& pools = Place<UIPoolFloatings>();
  pools.Init();
  pools.Arrow({}, {0.1f, 0});
  pools.Float_Missed({});
  pools.Float_HP(-5, {}, Colors::kRed);
  pools.Float_HP(-1200, {}, Colors::kRed);
  pools.Float_Exp(1, {});
  pools.Float_Gold(-2, {});
  pools.Float_ManaDust(3, 0, {});
  pools.Float_Soul(4, {});
  pools.Float_GuildExp(5, {});
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const Text* text : pools.node()->GetAllInChildren<Text>()) {
      if (text->node()->active()) shown.push_back(text->text());
    }
    return shown;
  };
  // Only the later of the two HP numbers is listed, because it took over the text of the first. HP
  // is written without its sign, while gold keeps the minus and gains get a plus.
  EXPECT_THAT(texts(), ElementsAre("Miss", "1,200", "+1", "-2", "+3", "+4", "+5"));
  for (const size_t index : {pools.idx_arrow, pools.idx_missed, pools.idx_exp, pools.idx_gold, pools.idx_mana,
                             pools.idx_soul, pools.idx_guildExp}) {
    EXPECT_EQ(index, 1u);
  }
  EXPECT_EQ(pools.idx_hp, 0u) << "the quick ones share a text";
  pools.Attack({}, Colors::kRed);
  EXPECT_EQ(pools.idx_attack, 1u);
  EXPECT_EQ(pools.ps_attack.front()->start_color, Colors::kRed);
  game->Wait(1.3);
  EXPECT_THAT(texts(), testing::IsEmpty());
}

}  // namespace
