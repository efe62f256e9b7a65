/*
 * Reveals opened boxes one after another. `Show` lays out the grid and starts `Co_Reveal`, which
 * switches the items' nodes on in order; being enabled runs an item's `OnClick`, which takes its
 * cover off.
 */
#include "meta/summons/gacha_panel.h"

#include "game/device/sfx.h"
#include "meta/collections/collection_rules.h"
#include "ui/popups/fade.h"

void GachaItem::OnClick() {
  if (vfx) vfx->SetActive(true);
  if (screen) screen->SetActive(false);
}

void GachaPanel::Init() {
  UIWindow::Init();
  slots = tr_slots->GetAllInChildren<GachaItem>();
}

void GachaPanel::Show(int cnt, const std::string& title) {
  UIWindow::Show();
  txt_title->SetText(title);
  btn_esc->SetActive(false);
  btn_skip->SetActive(false);
  for (int i = 0; i < SlotCount(); ++i) {
    slots[i]->node()->SetActive(false);
    slots[i]->place->SetActive(i < cnt);
  }
  // A reveal left from an earlier `Show` would go on switching items on in the new grid.
  StopAllRoutines();
  StartRoutine(Co_Reveal(cnt));
}

Routine GachaPanel::Co_Reveal(int count) {
  Fade::FadeOut(Colors::kWhite, 0.3f);
  co_await Wait{0.3f};
  for (int i = 0; i < count; ++i) {
    SFX::Play("gachaShow");
    // `at` throws when `count` is more than `SlotCount()`.
    slots.at(i)->node()->SetActive(true);
    co_await Wait{0.08f};
  }
  co_await Wait{0.2f};
  btn_esc->SetActive(true);
}

void GachaPanel::Skip() {
  btn_skip->SetActive(false);
  StartRoutine(Co_Skip());
}

Routine GachaPanel::Co_Skip() {
  for (const Ref<GachaItem>& item : slots) {
    // Items already uncovered cost no wait.
    if (item->screen && item->screen->active_self()) co_await Wait{0.085f};
    item->OnClick();
  }
}

void GachaPanel::Hide() {
  UIWindow::Hide();
  if (didInit) Collections::RefreshBadges();
}
