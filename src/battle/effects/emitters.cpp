/*
 * Ties particles and a sound to the state of their node, either every frame or on enabling.
 */
#include "battle/effects/emitters.h"

#include "game/device/sfx.h"

void ParticleScaler::LateUpdate() {
  if (!m_System) m_System = node()->Get<ParticleSystem>();
  // The mean of the three axes: a scale of 2, 2, 1 gives about 1.67.
  const float scale = (node()->local_scale().x + node()->local_scale().y + node()->scale_z) / 3;
  m_System->start_speed = scale * m_StartSpeed;
  m_Particles = m_System->particles();
  for (ParticleSystem::Particle& particle : m_Particles) particle.size = scale;
}

void RestartParticleOnEnable::OnEnable() {
  particle->Emit(1);
  particle->Play();
}

void ShotSFXOnEnable::OnEnable() { SFX::Play(clip); }
