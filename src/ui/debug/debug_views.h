#pragma once

#include <array>
#include <deque>
#include <string>

#include "foundation/singleton.h"
#include "platform/widgets.h"

/// Shows the pictures drawn a second: the average of the last ten samples, and the latest.
class FPSIndicator : public Component {
 public:
  struct LabelStyle {
    float fontSize = 0;
    Color color;
  } style;
  std::array<float, 10> frames{};
  float fps = 0;

  std::string Label() const;

  void Start() override;

 private:
  Routine Co_Sample();
};

/// Shows the last few lines given to it in the top left corner, for a while.
class DebugLog : public SceneSingleton<DebugLog> {
 public:
  std::deque<std::string> _list;
  Ref<Image> _image;
  Ref<Text> _text;

  static void Show(const std::string& str);

  void Init() override;

 private:
  Routine Co_Show();
  void SetShown(bool shown);
};
