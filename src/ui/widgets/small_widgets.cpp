/*
 * Holds small components that work independently of each other, driven by presses, by frames or by
 * their node being shown.
 */
#include "ui/widgets/small_widgets.h"

#include "foundation/random_ex.h"
#include "platform/frame_time.h"
#include "platform/log.h"
#include "ui/windows/um.h"

void PointerDownInterval::OnPointerDown(const PointerEvent&) {
  isPressing = true;
  // Starting with a full interval makes the next `OnUpdateSelected` raise `onDown` at once instead
  // of after the first wait.
  passedTime = Interval;
}

void PointerDownInterval::OnUpdateSelected() {
  passedTime += Time::delta();
  if (!(isPressing || isDragging) || passedTime < Interval) return;
  passedTime = 0;
  onDown();
}

void ImageOffsetScroller::Start() { mat = &Ref<Image>(node()->Get<Image>())->material; }

void ImageOffsetScroller::Update() {
  // Whole pictures are dropped, so that the offset stays precise after days.
  const auto travelled = [](float speed) { return static_cast<float>(std::fmod(speed * Time::now(), 1)); };
  if (mat) mat->main_tex_offset = {travelled(DIR.x), travelled(DIR.y)};
}

void UIToggleFolding::Execute() {
  tr_target->SetActive(!isFolding);
  img_toggle->SetSprite(isFolding ? spr_folding : spr_unfolding);
}

void UIToggleFolding::Toggle() {
  isFolding = !isFolding;
  Execute();
}

void ButtonToShowUIWindowWithName::Awake() {
  if (targetToShow.empty()) return;
  Event<>& on_click = Ref<Button>(node()->Get<Button>())->on_click;
  // Listeners added earlier are replaced. The window is looked up at each press, so it need not
  // exist yet here.
  on_click.Clear();
  on_click.Add([this] {
    UIWindow* window = UM::FindWindow(targetToShow);
    window ? window->Show() : Debug::Log("There is no " + targetToShow);
  });
}

void AssignSampleImage::OnEnable() { image->SetSprite(RandomEx::Sample(sampleImages)); }

void TweenScoring::Add_Tweening(int start, int end) {
  _cur = start;
  _end = end;
  // An earlier count would otherwise go on writing to the same text.
  StopAllRoutines();
  StartRoutine(Co_Count());
}

Routine TweenScoring::Co_Count() {
  // The difference is taken in 64 bits so that it cannot overflow. From 0 to 1000 the step is 20;
  // short ways use 1. The loop ends at most one step short and the last line writes the exact end,
  // which a lower `_end` reaches at once.
  step = static_cast<int>(std::max<int64_t>((int64_t{_end} - _cur) / MAX_STEP, 1));
  while (_cur < int64_t{_end} - step) {
    _text->SetText(std::to_string(_cur += step));
    co_await Wait{STEP_TIME};
  }
  _text->SetText(std::to_string(_cur = _end));
}
