/*
 * Switches one square between filled, empty, unlockable and locked by showing and hiding its
 * parts. `NormalSlotBase` is the common reset, `SetVacant` builds on it for the states without an
 * item, and the public setters add their marker last. The order matters: corner texts, markers or
 * an `updateAction` set before the reset are lost.
 */
#include "ui/widgets/item_slot.h"

void ItemSlot::NormalSlotBase(Action on_click, Action on_click_delete) {
  SetActive(true);
  btn->SetInteractable(on_click != nullptr);
  onClick = std::move(on_click);
  onClickDelete = std::move(on_click_delete);
  btn_delete->node()->SetActive(false);
  updateAction = {};
  img_frame->node()->SetActive(true);
  for (Text* corner : {txt_1, txt_5, txt_7, txt_11}) corner->SetText("");
  for (Node* marker : {go_lock, go_addSlot, go_lockedSlot}) marker->SetActive(false);
}

void ItemSlot::SetVacant(bool framed, Action on_click) {
  NormalSlotBase(std::move(on_click));
  // This overrides the base's choice, which goes by the action: a framed place can be pressed even
  // without one, and `OnClick` then does nothing.
  btn->SetInteractable(framed);
  img_frame->node()->SetActive(framed);
  if (framed) img_frame->SetColor(Colors::kBlack);
  for (Image* icon : icons) icon->node()->SetActive(false);
  go_selected->SetActive(false);
}

void ItemSlot::SetEmpty() { SetVacant(false, {}); }

void ItemSlot::SetUnlockSlot(Action on_click) {
  SetVacant(true, std::move(on_click));
  go_addSlot->SetActive(true);
}

void ItemSlot::SetLockedSlot() {
  SetVacant(true, {});
  go_lockedSlot->SetActive(true);
}

void ItemSlot::SetIcons(const Sprite* main, const Sprite* first_overlay, const Sprite* second_overlay) {
  const Sprite* sprites[] = {main, first_overlay, second_overlay};
  for (size_t i = 0; i < icons.size(); ++i) {
    // The main icon stays on even without a sprite; an overlay shows only if it has one.
    icons[i]->node()->SetActive(i == 0 || sprites[i]);
    icons[i]->SetSprite(sprites[i]);
  }
}

void ItemSlot::SetActive(bool active) {
  node()->SetActive(active);
  Update();
}

void ItemSlot::CheckSelect(bool selected) {
  go_selected->SetActive(selected);
  // Deselecting does not bring this text back; whoever wants it must set it again.
  if (selected) txt_1->SetText("");
}

void ItemSlot::ShowUnlockButton(Action on_click) {
  btn->SetInteractable(true);
  onClick = std::move(on_click);
  go_addSlot->SetActive(true);
}

void ItemSlot::ShowLock() {
  btn->on_click.Clear();
  go_lockedSlot->SetActive(true);
}

bool ItemSlot::IsNormalSlot() const {
  // The state is read from what is visible, not stored: an empty slot has no frame, and the other
  // vacant ones show a marker.
  return img_frame->node()->active_self() && !go_addSlot->active_self() && !go_lockedSlot->active_self();
}

// Each action is copied first, since it may give the slot another one.

void ItemSlot::OnClick() {
  if (const Action action = onClick) action();
}

void ItemSlot::OnClickDelete() {
  if (const Action action = onClickDelete) action();
}

void ItemSlot::Update() {
  if (const Action action = updateAction) action();
}

void ItemSlot::Awake() { go_selected->SetActive(false); }
