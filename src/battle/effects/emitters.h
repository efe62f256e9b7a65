#pragma once

#include <span>
#include <string>

#include "platform/particles.h"

/// Keeps the particles of its node's system in step with the node's scale.
class ParticleScaler : public Component {
 public:
  Ref<ParticleSystem> m_System;
  /// The particles that were alive at the last update.
  std::span<ParticleSystem::Particle> m_Particles;
  /// At scale 1.
  float m_Size = 1, m_StartSpeed = 1;

  void LateUpdate() override;
};

class RestartParticleOnEnable : public Component {
 public:
  Ref<ParticleSystem> particle;

  void Awake() override { particle = node()->Get<ParticleSystem>(); }
  /// Add it after the system, which emits nothing before it is enabled itself.
  void OnEnable() override;
};

/// Keeps a pooled object from drawing a streak from its last place.
class ClearTrailOnDisabled : public Component {
 public:
  Ref<TrailRenderer> trailRenderer;

  void Awake() override { trailRenderer = node()->Get<TrailRenderer>(); }
  void OnDisable() override { trailRenderer->Clear(); }
};

class ShotSFXOnEnable : public Component {
 public:
  std::string clip;

  void OnEnable() override;
};
