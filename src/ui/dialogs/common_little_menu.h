#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/singleton.h"

/// A small menu at the pointer.
class Common_LittleMenu : public SceneSingleton<Common_LittleMenu> {
 public:
  using Entry = std::pair<std::string, Action>;

  Ref<Node> go;
  const Template* pf_button = nullptr;

  /// `width` and `height` are those of one entry. A click hides the menu and then runs the entry's action.
  static void Show(float width, float height, const std::vector<Entry>& menus);
  static void Hide();

  void Init() override;
};
