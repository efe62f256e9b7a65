/*
 * Feeds pointer, wheel and key events to buttons, toggles, sliders, lists and text fields and
 * checks what they report. Send passes one event and runs a frame, so each event takes effect
 * before the next arrives, and Tap is a press and a release sent that way. The helpers place a
 * control where a press at kMiddle hits it, and buttons made by AddButton share one click counter.
 */
#include <stdexcept>

#include "platform/frame_time.h"
#include "tests/platform/widget_test.h"

namespace {

using testing::ElementsAre;

class ControlsTest : public WidgetTest {
 protected:
  static Node& AddSolid(Node& parent, Vec2 size) {
    Node& node = AddBox(parent, size);
    // Only an image marked as a raycast target takes the pointer.
    node.Add<Image>().raycast_target = true;
    return node;
  }
  Button& AddButton(Node& parent) {
    auto& button = AddSolid(parent, {100, 100}).Add<Button>();
    button.on_click.Add([this] { ++clicks; });
    return button;
  }
  /// Ten buttons in a view two of them high.
  ScrollRect& AddList() {
    Node& view = AddSolid(canvas, {100, 200});
    view.Add<RectMask>();
    Node& content = AddBox(view, {100, 0});
    // Anchored and pivoted at the top left, the content grows downwards, and its y position equals
    // the distance scrolled.
    content.rect()->SetAnchors({0, 1}, {0, 1});
    content.rect()->SetPivot({0, 1});
    content.Add<LayoutGroup>(LayoutGroup::Axis::Vertical);
    content.Add<ContentSizeFitter>(false, true);
    for (int i = 0; i < 10; ++i) AddButton(content);
    auto& list = view.Add<ScrollRect>();
    list.viewport = view.rect();
    list.content = content.rect();
    return list;
  }
  InputField& AddFocusedField() {
    Node& node = canvas.AddChild("field", [](Node& box) {
      RectTransform::Of(box).SetSize({200, 40});
      box.Add<Image>().raycast_target = true;
      Text& label = AddText(box, {200, 40}, "");
      // Without wrapping, a long text stays on one line and runs past the box, which the scrolling
      // to the caret relies on.
      label.wrap = false;
      label.overflow = Text::Overflow::Spill;
      box.Add<InputField>().label = &label;
    });
    Tap(kMiddle);
    return *node.Get<InputField>();
  }

  template <class Feed, class What>
  static void Send(Feed feed, What what) {
    feed(what);
    RunFrames(1);
  }
  static void Tap(Vec2 at) {
    Send(Input::Feed::PointerDown, at);
    Send(Input::Feed::PointerUp, at);
  }

  int clicks = 0;
};

TEST_F(ControlsTest, AClickNeedsAButtonThatWasLiveFromPressToRelease) {
  struct Case {
    const char* name;
    bool starts_live;
    void (*between)(Button&);
    int clicks;
  };
  const Case cases[] = {
      {"left alone", true, [](Button&) {}, 1},
      {"refreshed", true, [](Button& b) { b.SetInteractable(true); }, 1},
      {"switched off", true, [](Button& b) { b.SetInteractable(false); }, 0},
      {"switched on", false, [](Button& b) { b.SetInteractable(true); }, 0},
      {"off and on", true, [](Button& b) { b.SetInteractable(false), b.SetInteractable(true); }, 0},
      {"hidden and shown", true, [](Button& b) { b.node()->SetActive(false), b.node()->SetActive(true); }, 0},
      {"moved away", true,
       [](Button& b) {
         b.node()->SetLocalPosition({300, 0});
       },
       0},
      {"destroyed", true, [](Button& b) { b.node()->Destroy(); }, 0},
  };
  for (const Case& test : cases) {
    clicks = 0;
    // Buttons of earlier cases stay on the canvas, so a release that misses the new button can
    // land on an old one. That must not count either, as the press began elsewhere.
    Button& button = AddButton(canvas);
    button.SetInteractable(test.starts_live);
    Send(Input::Feed::PointerDown, kMiddle);
    test.between(button);
    RunFrames(1);
    Send(Input::Feed::PointerUp, kMiddle);
    EXPECT_EQ(clicks, test.clicks) << test.name;
  }
}

TEST_F(ControlsTest, PressesStopAtTheFrontCanvasAndSurviveAFailingHandler) {
  Node& front = Scene::root().AddChild("front");
  auto& overlay = front.Add<Canvas>(5);
  // The handler throws on purpose. The error has to end up in Problems, and later taps have to
  // work as before.
  AddSolid(front, {50, 50}).Add<Button>().on_click.Add([] { throw std::runtime_error("broken"); });
  AddButton(canvas);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(Problems::All(), ElementsAre(testing::HasSubstr("broken")));
  overlay.takes_input = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TogglesAndSlidersTellOfNewValuesOnly) {
  std::vector<float> heard;
  auto& toggle = AddSolid(canvas, {50, 50}).Add<Toggle>();
  toggle.on_value_changed.Add([&](bool on) { heard.push_back(on); });
  Tap(kMiddle);
  // The tap has already switched it on, so this changes nothing and is not reported. The next call
  // does change the value but is silent by design.
  toggle.SetOn(true);
  toggle.SetOnWithoutNotify(false);
  auto& slider = AddSolid(canvas, {200, 50}).Add<Slider>();
  slider.on_value_changed.Add([&](float value) { heard.push_back(value); });
  // The slider is 200 wide, so 50 left of the middle is a quarter of the way. The move past its
  // right end is held at 1, and setting 7 gives 1 again, which is no news.
  Send(Input::Feed::PointerDown, kMiddle - Vec2{50, 0});
  Send(Input::Feed::PointerMove, kMiddle + Vec2{300, 0});
  slider.SetValue(7);
  EXPECT_THAT(heard, ElementsAre(1, testing::FloatNear(0.25f, 0.001f), 1));
}

TEST_F(ControlsTest, AListScrollsInPlaceOfClickingAndGlidesWhileTheGameIsPaused) {
  ScrollRect& list = AddList();
  Time::state.scale = 0;
  // The view reaches 100 below its middle, so this point lies on a row that the mask hides.
  Tap(kMiddle - Vec2{0, 150});
  EXPECT_EQ(clicks, 0) << "a masked row takes no press";
  Send(Input::Feed::PointerDown, kMiddle + Vec2{0, 20});
  // A drift of 4 is still a tap, while the move of 40 further down turns into a scroll and clicks
  // nothing.
  Send(Input::Feed::PointerUp, kMiddle + Vec2{0, 24});
  EXPECT_EQ(clicks, 1) << "a shaky tap is still a tap";

  Send(Input::Feed::PointerDown, kMiddle - Vec2{0, 80});
  Send(Input::Feed::PointerMove, kMiddle - Vec2{0, 40});
  EXPECT_NEAR(list.content->anchored_position().y, 40, 0.01);
  Send(Input::Feed::PointerUp, kMiddle - Vec2{0, 40});
  // After the release the list glides on from 40 to beyond 100, although the time scale is 0.
  RunSeconds(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(list.content->anchored_position().y, 100);

  Send(Input::Feed::Wheel, 50.0f);
  RunSeconds(3);
  EXPECT_FLOAT_EQ(list.vertical_position(), 1);
}

TEST_F(ControlsTest, AListCostsNothingUnseenAndIsNeverSeenPastItsEnd) {
  ScrollRect& list = AddList();
  Text& timer = AddText(*list.content->node(), {}, "0");
  list.SetVerticalPosition(0);
  // Nine changes of the timer text follow, and the work counter must not move at all.
  const uint64_t work = Widgets::work_done;
  for (int i = 1; i < 10; ++i) {
    timer.SetText(std::to_string(i));
    RunFrames(1);
  }
  EXPECT_EQ(Widgets::work_done, work);

  // Three rows of 100 remain in a view of 200, so the list can scroll by 100 at most and must be
  // pulled back from its old end.
  for (int i = 3; i < 11; ++i) list.content->node()->child(i).SetActive(false);
  Widgets::Refresh();
  EXPECT_NEAR(list.content->anchored_position().y, 100, 0.01);
}

TEST_F(ControlsTest, AFieldEditsAtItsCaretAndKeepsWhatFollowsIt) {
  InputField& field = AddFocusedField();
  field.character_limit = 5;
  // The line break is dropped, which leaves three characters. With the caret moved before the z,
  // Backspace removes the whole Korean letter, not one of its bytes.
  Send(Input::Feed::Text, "a가\nz");
  Send(Input::Feed::KeyDown, Key::Left);
  Send(Input::Feed::KeyDown, Key::Backspace);
  EXPECT_EQ(field.text(), "az");
  // Both line separators are dropped. Two of five characters are taken, so only 123 fits, and it
  // goes in before the z.
  Send(Input::Feed::Text, "1\n\u008523456");
  EXPECT_EQ(field.text(), "a123z");

  Send(Input::Feed::KeyDown, Key::Backspace);
  // A composition is not part of the text yet. Losing the focus commits it at the caret.
  Send(Input::Feed::Composition, "한");
  EXPECT_EQ(field.text(), "a12z");
  Tap({10, 10});
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(field.text(), "a12한z");
}

TEST_F(ControlsTest, AFieldShowsTagsAsTypedAndSubmitsOnEnter) {
  InputField& field = AddFocusedField();
  std::vector<std::string> sent;
  field.on_submit.Add([&] { sent.push_back(field.text()); });
  Send(Input::Feed::Text, "<b>x</b>");
  // All eight typed characters count as shown, so the label does not read the tags as markup.
  EXPECT_EQ(RichText::ShownLength(field.label->text()), 8);
  Send(Input::Feed::KeyDown, Key::Enter);
  Send(Input::Feed::Text, std::string(60, 'w'));
  EXPECT_LT(field.label->node()->rect()->anchored_position().x, -200) << "the caret stays in view";

  // A disabled field ignores Enter, so the list of sent texts keeps its single entry.
  field.SetInteractable(false);
  Send(Input::Feed::KeyDown, Key::Enter);
  EXPECT_THAT(sent, ElementsAre("<b>x</b>"));
}

}  // namespace
