#pragma once

#include "platform/particles.h"

/// The backdrop and the air of the biome.
class BackManager : public Component {
 public:
  /// Null outside the main scene.
  static Ref<BackManager> inst() { return instance_; }

  Ref<ParticleSystem> ptc_air, ptc_dust;
  Ref<SpriteRenderer> bg;
  Color dustBaseColor{0.4f, 0, 0, 1};

  /// Tints the dust.
  void SetEnvColor(Color color) { ptc_dust->start_color = (color * 0.6f + dustBaseColor).WithAlpha(1); }

  void Awake() override { instance_ = this; }

 private:
  static inline Ref<BackManager> instance_;
};
