#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"

/// The ring of lines on the main screen that reports each gain. A line is an image holding a text.
class SnowMessage : public Component {
 public:
  std::vector<Ref<Image>> gos;
  std::vector<Ref<Text>> txts;
  size_t idx = 0;

  void Show(const std::string& text);

  void Awake() override;
};
