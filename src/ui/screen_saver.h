#pragma once

#include <array>

#include "platform/widgets.h"

/// Dims the screen and draws fewer pictures when nobody has touched the game for a while. Five quick taps end it.
class ScreenSaver : public Component {
 public:
  /// Idle ticks, of one game second each.
  static constexpr int TIME_OUT = 300;

  int afk = 0;
  int clicked = 0;
  bool isActive = false;
  Ref<Image> dim;
  /// One dot for each press counted.
  std::array<Ref<Node>, 4> gos_click;
  Ref<Text> txt_time, txt_battery, txt_soul, txt_gold, txt_stage;
  Wait w{1};

  static Ref<ScreenSaver> inst() { return instance_; }

  void SetActive(bool b);
  void RefreshHUDs();
  void Redraw_ClickChecker();

  void Start() override { StartRoutine(Co_Tick()); }
  void Update() override;

 private:
  Routine Co_Tick();
  void CountPresses(int presses);

  static inline Ref<ScreenSaver> instance_;
};
