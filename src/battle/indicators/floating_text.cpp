/*
 * Shows short-lived texts over the battle. Launch turns a world point into a canvas position and
 * starts the timer that hides the widget, while Update makes it drift. The two Show functions set
 * up their own look and then call Launch. DamageTextTween works apart from these, as one routine
 * that scales a text in and fades it out.
 */
#include "battle/indicators/floating_text.h"

#include "foundation/vector_ex.h"
#include "foundation/wait_ex.h"
#include "platform/render.h"
#include "platform/widgets.h"
#include "ui/widgets/moving_ui_canvas.h"

namespace {

constexpr float kFloatSeconds = 0.7f;

}  // namespace

template <class T>
void Floater<T>::Awake() {
  canvas = MovingUICanvas::inst()->canvas;
  cam = MovingUICanvas::inst()->cam;
}

template <class T>
void Floater<T>::Update() {
  this->node()->Translate({0, speed * Time::delta()});
}

template <class T>
void Floater<T>::Launch(const std::string& s, Vec2 pos) {
  txt->SetText(s);
  this->node()->SetPosition(VectorEx::WorldToUISpace(canvas, pos, cam));
  // One that was still showing gets its full time again.
  hide_.Stop();
  hide_ = this->Invoke(kFloatSeconds, [this] { this->node()->SetActive(false); });
}

// The template bodies live in this source file, so other sources can link against these two
// instantiations alone.
template class Floater<FloatingText>;
template class Floater<FloatingUI>;

void FloatingText::Show(const std::string& s, Vec2 pos, Color color, int size, float speed) {
  FloatingText* text = Get();
  if (!text) return;
  // A pooled text still has the look of its last use, so colour, size and speed are set each time.
  text->txt->SetColor(color);
  text->txt->SetFontSize(static_cast<float>(size));
  text->speed = speed;
  text->Launch(s, pos);
}

void FloatingUI::Show(const Sprite* spr, const std::string& s, Vec2 pos) {
  node()->SetActive(true);
  icon->SetSprite(spr);
  pos_world = pos;
  Launch(s, pos);
}

Routine DamageTextTween::Co_Show() {
  txt->node()->SetActive(true);
  // Undoes the fade to 0 that ended the last showing.
  txt->CrossFadeAlpha(1, 0, true);
  txt->node()->SetLocalScale(max);
  Tweens::Scale(txt->node(), 1, 0.23f).SetEase(Ease::InOutBack);
  co_await WaitEx::GetWait(0.5f);
  txt->CrossFadeAlpha(0, 0.4f, true);
  // As long as the fade, so the text is hidden once it has become transparent.
  co_await WaitEx::GetWait(0.4f);
  txt->node()->SetActive(false);
}

void DamageTextTween::OnDisable() {
  if (!txt) return;
  Tweens::Kill(txt);
  Tweens::Kill(txt->node());
}
