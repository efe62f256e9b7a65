#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"
#include "ui/windows/ui_panel.h"

class ItemSlot;

enum class StateGachaResult { STARTED, OPENING, DONE };

/// One opened box.
class GachaItem : public Component {
 public:
  Ref<ItemSlot> slot;
  /// Its cell in the grid, which shows a closed box until this appears on it.
  Ref<Node> place;
  /// The cover, and the effect of taking it off; either may be missing.
  Ref<Node> screen, vfx;

  void OnClick();

  void OnEnable() override { OnClick(); }
};

/// Shows what random boxes held, one after another. Fill the first slots, then `Show`.
class GachaPanel : public UIWindow {
 public:
  Ref<Text> txt_title;
  StateGachaResult state = StateGachaResult::STARTED;
  Ref<Node> tr_slots;
  std::vector<Ref<GachaItem>> slots;
  Ref<Node> btn_esc, btn_skip;

  int SlotCount() const { return static_cast<int>(slots.size()); }

  void Init() override;
  using UIWindow::Show;
  void Show(int cnt, const std::string& title);
  void Hide() override;
  void Skip();

 private:
  Routine Co_Reveal(int count);
  Routine Co_Skip();
};

class GachaLongItem : public GachaItem {};
class GachaLongPanel : public GachaPanel {};
