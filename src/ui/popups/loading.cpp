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
  // In game time: while the game stands still, so does the wait for the tip and the spinner.
  Invoke(1, [this] { ShowDetail(true); });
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
