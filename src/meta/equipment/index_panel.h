#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

struct EquipMeta;

/// One design in the index.
class IndexItem : public Component {
 public:
  const EquipMeta* data = nullptr;
  Ref<Image> img_icon;
  Ref<Text> txt_name;
  Action cb;

  void Init();
  void InitLock();
  void InitEmpty();
  void OnClick();
};

/// The designs of one type of equipment, to choose the one worn.
class IndexPanel : public UIWindow {
 public:
  Ref<Text> txt_title;
  /// Its first child is the cell to copy.
  Ref<Node> tr_content;
  std::vector<Ref<IndexItem>> items;
  Ref<ScrollRect> scrollRect;

  void Init() override;
  using UIWindow::Show;
  /// Shows the first `length` cells under the title of that key.
  void Show(const std::string& title, int length);
};
