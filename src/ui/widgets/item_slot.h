#pragma once

#include <array>

#include "platform/controls.h"

/// The one square that shows an item, a resource or an empty place.
class ItemSlot : public Component {
 public:
  Ref<Image> img_frame;
  /// The main picture and two optional overlays.
  std::array<Ref<Image>, 3> icons;
  Ref<Node> go_lock;
  /// Corner texts, named by the clock: top right, bottom right (amounts), bottom left, top left.
  Ref<Text> txt_1, txt_5, txt_7, txt_11;
  Ref<Node> go_selected, go_lockedSlot, go_addSlot;
  Ref<Button> btn, btn_delete;
  Action onClick, onClickDelete;
  /// Runs every frame and at each `SetActive`, until the next change of state.
  Action updateAction;

  void SetEmpty();
  void SetUnlockSlot(Action on_click);
  void SetLockedSlot();
  /// The base of every filled slot; the filler sets the icons next.
  void NormalSlotBase(Action on_click = {}, Action on_click_delete = {});
  void SetIcons(const Sprite* main, const Sprite* first_overlay = nullptr, const Sprite* second_overlay = nullptr);
  void SetActive(bool active);
  void CheckSelect(bool selected);
  void ShowUnlockButton(Action on_click);
  void ShowLock();
  bool IsNormalSlot() const;

  void OnClick();
  void OnClickDelete();

  void Awake() override;
  void Update() override;

 private:
  void SetVacant(bool framed, Action on_click);
};
