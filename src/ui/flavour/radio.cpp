/*
 * Feeds three kinds of changing text. `Radio` keeps one deque of tips and one of breaking news;
 * `Co_Ticker` loops without end, lets `ChooseLine` pick a line, scrolls it if it is too wide, and
 * then pauses with the strip hidden. `BlahBlah` shows a bubble through a routine that a newer
 * remark replaces. `RepeatText` steps through its list in order.
 */
#include "ui/flavour/radio.h"

#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "platform/utf8.h"

namespace {

constexpr int kHouseholdTips = 30;
constexpr int kSayings = 22;
constexpr int kRemarks = 107;
constexpr size_t kMostTips = 300;
/// In world units of the interface camera, a second.
constexpr float kScrollSpeed = 0.3f;

}  // namespace

void Radio::Add(const std::string& group, int rank, const std::string& name, const std::string& text) {
  Add_Tip(Format("{0} {1}인자 {2} \"{3}\"라고 밝혀...", group, rank, name, text));
}

void Radio::Add_Breaking(const std::string& group, const std::string& name, const std::string& text) {
  inst()->_breaking.push_back(Format("속보! {0}의 {1} \"{2}...\"라고 밝혀...", group, name, text));
}

void Radio::Start() {
  for (const auto& [family, count] : {std::pair{"radio_tip", kHouseholdTips}, {"radio_saying", kSayings}}) {
    for (int i = 0; i < count; ++i)
      texts.push_back(StringEx::L(family) + " " + StringEx::L(Format("{0}_{1}", family, i)));
  }
  // Tips added before this point stay in front, and so are the first to go once the limit is
  // passed.
  _tips.insert(_tips.end(), texts.begin(), texts.end());
  StartRoutine(Co_Ticker());
}

void Radio::ShowStrip(bool shown) {
  _image->node()->SetActive(shown);
  _text->node()->SetActive(shown);
}

void Radio::ChooseLine() {
  // The oldest goes, be it a built-in line or not, and at most one a round.
  if (_tips.size() > kMostTips) _tips.pop_front();
  if (!_breaking.empty()) {
    _text->SetText(_breaking.front());
    _breaking.pop_front();
  } else if (!_tips.empty()) {
    _text->SetText(RandomEx::Sample(_tips));
  }
}

Routine Radio::Co_Ticker() {
  ShowStrip(false);
  while (true) {
    ChooseLine();
    ShowStrip(true);
    _text->node()->SetLocalPosition({-120, 0});
    co_await Wait{3.5f};
    const float width = _text->preferred_width();
    while (width > 305 && _text->node()->local_position().x >= -130 - width) {
      _text->node()->Translate({-kScrollSpeed * Time::delta(), 0});
      co_await WaitFrame();
    }
    ShowStrip(false);
    co_await Wait{1};
    // News already waiting shortens this pause to half a second; news that arrives during the
    // pause has to see it out.
    co_await Wait{_breaking.empty() ? 5 : 0.5f};
  }
}

void BlahBlah::Awake() {
  for (int i = 0; i < kRemarks; ++i) texts.push_back(StringEx::L(Format("remark_{0}", i)));
}

void BlahBlah::Blah(const std::string& str, float duration) {
  Node* figure = narrator->node();
  Sequence(figure).Append(Tweens::Scale(figure, 0.995f, 0.15f)).Append(Tweens::Scale(figure, 1, 0.25f));
  // The routine of the remark before would otherwise hide the bubble in the middle of this one.
  StopAllRoutines();
  StartRoutine(Co_Blah(str, duration));
}

Routine BlahBlah::Co_Blah(std::string str, float duration) {
  bubble->SetActive(true);
  text->SetText(str.empty() ? RandomEx::Sample(texts) : str);
  // The text's box is inset within the bubble, and that margin is kept.
  bubble->rect()->SetSize(text->Measure(kCanvasSize.x / 2) - text->node()->rect()->size_delta());
  if (duration < 0) co_return;
  // Reading time by the length of what is shown: 10 characters give 1.7 seconds, raised to 3; 30
  // give 5.1; from 42 on it stays at 7.
  co_await Wait{std::clamp(static_cast<float>(Utf8::Length(text->text())) * 0.17f, 3.0f, 7.0f)};
  bubble->SetActive(false);
}

void BlahBlah::BeQuiet() {
  text->SetText("");
  bubble->SetActive(false);
}

Routine RepeatText::Co_Repeat() {
  // An empty list ends the routine, which also keeps the remainder below from dividing by zero.
  for (size_t i = 0; !texts.empty(); ++i) {
    node()->Get<Text>()->SetText(texts[i % texts.size()]);
    co_await Wait{delay};
  }
}
