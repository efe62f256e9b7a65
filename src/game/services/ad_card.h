#pragma once

#include "platform/widgets.h"

/// Our own rewarded ad: a full-screen card that earns its reward after five real seconds, and can be closed early.
class AdCard : public Component {
 public:
  static constexpr float kSeconds = 5;
  /// Null while no ad plays.
  static inline Ref<AdCard> playing;

  Ref<Text> txt_remain;
  Ref<Image> fill_progress;

  /// The card closes by itself when the time is up, and then runs `on_earned`.
  static void Show(Action on_earned);

  void Btn_Close() { node()->Destroy(); }

 private:
  Routine Co_Play(Action on_earned);
};
