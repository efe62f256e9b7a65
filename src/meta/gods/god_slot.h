// STAND-IN
#pragma once

#include "platform/widgets.h"

class GodSlot : public Component {
 public:
  Ref<Node> go;
  Ref<Image> img_icon, fill_remain;
  Ref<Text> txt_remain;

  void Init() {}
  void Hide() {}
  void OnClick() {}
};
