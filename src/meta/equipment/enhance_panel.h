#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"
#include "ui/windows/ui_panel.h"

/// Plays the result of a level-up roll, and hides itself.
class EnhancePanel : public UIWindow {
 public:
  Ref<Image> bg, icon, fill, fill2, fill_chance, fill_chance2;
  Ref<Text> txt_title;
  std::vector<Ref<Node>> circles;

  using UIWindow::Show;
  /// `lv` is the level before the roll and `chance` a percentage. `cb` runs when the window has hidden.
  void Show(const Sprite* sprite, int lv, const std::string& name, float chance, bool isSuccess,
            const Sprite* nextSprite, Action cb);

 private:
  Routine Co_Reveal(int lv, std::string name, float chance, bool is_success, const Sprite* next_sprite, Action cb);
};
