#pragma once

#include <span>

#include "platform/render.h"

/// Small sprites that are emitted at the node and then live on their own, in world units whatever the node's scale.
/// They draw on a generator of their own, so that looks never change the game's rolls. Deactivation clears them.
class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vec2 position, velocity;
    float size = 0, rotation = 0, spin = 0, age = 0, lifetime = 0;
    Color color;
  };

  const Sprite* sprite = nullptr;
  int max_particles = 128;
  bool real_time = false;

  /// `Play` emits `burst` particles, then `rate` a second for `duration` seconds, or for ever with `loop`.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool play_on_enable = false;

  /// They start within this box about the node, heading within `spread` degrees either side of `direction`.
  Vec2 area;
  float direction = 90, spread = 180;

  Color start_color;
  float start_size = 0.04f;
  float start_speed = 0.5f;
  float lifetime = 0.5f;
  /// Size, speed and lifetime each fall short by up to this fraction.
  float variation = 0.5f;

  /// The size at the end of life, as a factor.
  float end_size = 0;
  /// The fractions of life over which they fade in and out.
  float fade_in = 0, fade_out = 0.4f;
  /// Units a second squared, downward.
  float gravity = 0;
  /// The rate at which speed decays, per second.
  float drag = 0;
  /// The greatest turn in degrees a second; above 0 they also start at any angle.
  float spin = 0;

  /// Starts from time 0.
  void Play();
  void Stop() { playing_ = false; }
  void Emit(int count);
  std::span<Particle> particles() { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Batch& batch) const override;

 private:
  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  /// The part of a particle that the rate still owes.
  float owed_ = 0;
};
