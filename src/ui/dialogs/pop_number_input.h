#pragma once

#include <string>

#include "platform/controls.h"

/// The number prompt. Each call makes a fresh one, which destroys itself.
class PopNumberInput : public Component {
 public:
  Ref<Text> txt_message;
  Ref<InputField> input;
  float value = 0, min = 0, max = 0, step = 1;
  std::function<void(float)> cb;

  /// Serves whole numbers as well.
  static void Show(const std::string& message, float min, float max, float step, std::function<void(float)> cb,
                   float def);

  /// Both wrap round to the other end.
  void Btn_Up() { Take(value + step > max ? min : value + step); }
  void Btn_Down() { Take(value - step < min ? max : value - step); }
  /// Takes the typed number, within the bounds.
  void Verify();
  void Btn_Ok();
  void ESC() { node()->Destroy(); }

 private:
  void Take(float number);
};
