#pragma once

#include <string>

#include "platform/widgets.h"

/// The busy overlay. For its first second it is bare; then the message and the spinner appear.
class Loading : public Component {
 public:
  Ref<Node> go;
  Ref<Text> txt;
  Ref<Node> circle;
  int countWake = 0;

  static Ref<Loading> inst() { return instance_; }

  /// An empty text shows a random tip.
  void Show(const std::string& text);
  void Hide();
  void RefreshText();
  void WakeReporter() { ++countWake; }

  void Awake() override;

 private:
  void ShowDetail(bool shown);

  static inline Ref<Loading> instance_;
};
