/*
 * Builds one hidden overlay under the "UM" node and drives it from static calls. Both fades start
 * from `Dim`, which shows the overlay above its siblings in the starting colour, and only
 * `FadeOut` hides it at the end.
 */
#include "ui/popups/fade.h"

#include "foundation/ui_ex.h"

void Fade::Init() {
  SceneSingleton::Init();
  go = &Ref<Node>(Scene::Find("UM"))->AddChild("fade", [this](Node& overlay) {
    RectTransform::Of(overlay).SetSize(kCanvasSize);
    image = &overlay.Add<Image>();
    overlay.SetActive(false);
  });
}

void Fade::OnEnable() {
  if (onEnable) onEnable();
}

void Fade::OnDisable() {
  if (onDisable) onDisable();
}

void Fade::Dim(Color color) {
  Fade& fade = *inst();
  fade.go->SetActive(true);
  fade.go->SetAsLastSibling();
  // A fade still under way would go on changing the new colour.
  Tweens::Kill(fade.image);
  fade.image->SetColor(color);
}

void Fade::FadeIn(Color color, float time) {
  Dim(color.WithAlpha(0));
  UiEx::TweenCrossFadeAlpha(inst()->image, 1, time).SetReal();
}

void Fade::FadeOut(Color color, float time, float delay) {
  Dim(color.WithAlpha(1));
  UiEx::TweenCrossFadeAlpha(inst()->image, 0, time).SetDelay(delay).SetReal().OnComplete(Hide);
}

void Fade::Hide() { inst()->go->SetActive(false); }
