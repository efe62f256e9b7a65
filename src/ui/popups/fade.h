#pragma once

#include "foundation/singleton.h"
#include "platform/widgets.h"

/// A full-screen colour over the windows, for dims and flashes. It goes by real time and lets presses through.
class Fade : public SceneSingleton<Fade> {
 public:
  Ref<Node> go;
  Ref<Image> image;
  Action onEnable, onDisable;

  /// Stays until something hides or fades it.
  static void Dim(Color color);
  static void FadeIn(Color color, float time);
  static void FadeOut(Color color, float time, float delay = 0);
  static void Hide();

  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
};
