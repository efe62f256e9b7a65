#pragma once

#include "platform/widgets.h"

class Spirit;

/// One of the player's spirits on the main screen. It also counts that spirit's time down, so its own node stays
/// active.
class SpiritSlot : public Component {
 public:
  /// Which of the spirits on the field it shows.
  int index = 0;
  /// The visible part.
  Ref<Node> go;
  Ref<Image> img_icon, fill_hp, fill_remain;
  Ref<Text> txt_remain;

  /// The spirit's whole life, in seconds.
  float durationMax = 0;
  /// The first spirit of that species on the field.
  Ref<Spirit> obj;

  void Init();
  void Hide();
  void Refresh();
  void OnClick();

  void Start() override;

 private:
  /// Null when there are too few.
  Spirit* Counted() const;
};
