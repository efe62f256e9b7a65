/*
 * Two on-screen aids for debugging. The indicator's routine keeps sampling the count of pictures
 * drawn into a ring, and a draw callback prints the result while the component runs. The log joins
 * its latest lines into one text, sizes a dark backing to it and hides both after a while; a new
 * line restarts that wait.
 */
#include "ui/debug/debug_views.h"

#include <numeric>

#include "platform/format.h"
#include "platform/render.h"
#include "platform/utf8.h"

namespace {

constexpr float kSampleSeconds = 0.1f;
constexpr size_t kMostLines = 9;
constexpr size_t kLineLength = 80;

Node& AddCornerChild(Node& parent, const char* name) {
  Node& child = parent.AddChild(name);
  // With the pivot at the top left, the child grows right and down from its position.
  RectTransform::Of(child).SetPivot({0, 1});
  return child;
}

}  // namespace

void FPSIndicator::Start() {
  const int font_size = Screen::width() / 30;
  style.fontSize = static_cast<float>(font_size);
  Gui::on_draw().Add(this, [this] {
    if (running()) Gui::Label({15, 15, 130, 40}, Label(), style.fontSize, style.color);
  });
  StartRoutine(Co_Sample());
}

Routine FPSIndicator::Co_Sample() {
  // Frames of logic always last 1/60 s, so it is pictures that are counted.
  for (size_t slot = 0;; slot = (slot + 1) % frames.size()) {
    const uint64_t before = Screen::pictures_drawn();
    co_await Wait{kSampleSeconds, true};
    // Six pictures in 0.1 s make 60 a second, so a sample moves in steps of 10.
    frames[slot] = fps = static_cast<float>(Screen::pictures_drawn() - before) / kSampleSeconds;
  }
}

std::string FPSIndicator::Label() const {
  // Slots not yet sampled count as 0: after a first sample of 60 the label reads "6 (60)", and the
  // average is true only after ten samples.
  const float average = std::accumulate(frames.begin(), frames.end(), 0.0f) / static_cast<float>(frames.size());
  return Format("{0} ({1})", std::lrint(average), std::lrint(fps));
}

void DebugLog::Init() {
  SceneSingleton::Init();
  node()->SetParent(Scene::Find("Canvas"));
  node()->SetLocalPosition({-kCanvasSize.x / 2, kCanvasSize.y / 2});
  _image = &AddCornerChild(*node(), "Image").Add<Image>();
  _image->SetColor({0, 0, 0, 0.4f});
  _text = &AddCornerChild(*node(), "Text").Add<Text>();
  _text->node()->Add<ContentSizeFitter>(true, true);
  _text->SetFontSize(10);
  _text->font = "Etc/NanumGothicBold";
  _text->overflow = Text::Overflow::Spill;
  SetShown(false);
}

void DebugLog::SetShown(bool shown) {
  _image->node()->SetActive(shown);
  _text->node()->SetActive(shown);
}

void DebugLog::Show(const std::string& str) {
  DebugLog& log = *inst();
  log.node()->SetAsLastSibling();
  log._list.push_back(log._list.empty() ? str : "\n" + str);
  if (log._list.size() > kMostLines) log._list.pop_front();
  // Otherwise the wait begun by an earlier line would hide this one too soon.
  log.StopAllRoutines();
  log.StartRoutine(log.Co_Show());
}

Routine DebugLog::Co_Show() {
  std::u32string newest = Utf8::Decode(_list.back());
  // Works on code points, so a break can't split a character's bytes. An entry of 200 gets breaks
  // at 80 and 160; an inserted break counts towards the next 80.
  for (size_t at = kLineLength; at < newest.size(); at += kLineLength) newest.insert(at, 1, U'\n');
  _list.back() = Utf8::Encode(newest);
  _text->SetText(std::accumulate(_list.begin(), _list.end(), std::string()));
  co_await WaitFrame();
  _image->node()->rect()->SetSize(_text->Measure(kCanvasSize.x));
  SetShown(true);
  co_await Wait{15};
  SetShown(false);
}
