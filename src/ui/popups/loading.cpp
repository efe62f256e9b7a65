#include "ui/popups/loading.h"

#include "game/tables/def.h"
#include "platform/scene.h"

void Loading::Awake() {
  instance_ = this;
  Scene::KeepAcrossLoads(*node());
}

void Loading::Show(const std::string& text) {
  go->SetActive(true);
  txt->SetText(text.empty() ? Def::RandomTip() : text);
  // In real time: behind the boon window the overlay would otherwise never say why it blocks the screen.
  InvokeReal(1, [this] { ShowDetail(true); });
}

void Loading::Hide() {
  go->SetActive(false);
  ShowDetail(false);
}

void Loading::RefreshText() { txt->SetText(Def::RandomTip()); }

void Loading::ShowDetail(bool shown) {
  txt->node()->SetActive(shown);
  circle->SetActive(shown);
}
