/*
 * Runs one system's particles: LateUpdate ages and moves the living ones, drops the expired and
 * emits new ones by rate, and Draw turns what is left into one picture each. Play starts a run
 * with a burst, which Emit creates only while the system is running. The end of a run stops
 * emission alone, so particles already out live on until their lifetime is over.
 */
#include "platform/particles.h"

#include "platform/frame_time.h"
#include "platform/random.h"
#include "platform/render/batch.h"

namespace {

RandomGenerator scatter(1);

float Around(float reach) { return scatter.Range(-reach, reach); }

}  // namespace

void ParticleSystem::Play() {
  playing_ = true;
  time_ = owed_ = 0;
  Emit(burst);
}

// What would go past max_particles is dropped, not put off until there is room.
void ParticleSystem::Emit(int count) {
  if (!running()) return;
  const auto varied = [this](float value) { return value * (1 - variation * scatter.Value()); };
  for (int i = 0; i < count && std::ssize(particles_) < max_particles; ++i) {
    particles_.push_back({
        .position = node()->position() + Vec2{Around(area.x / 2), Around(area.y / 2)},
        .velocity = Mathf::Rotate({varied(start_speed), 0}, direction + Around(spread)),
        .size = varied(start_size),
        .rotation = spin > 0 ? Around(180) : 0,
        .spin = Around(spin),
        .lifetime = varied(lifetime),
        .color = start_color,
    });
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (play_on_enable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles_.clear();
  Stop();
}

void ParticleSystem::LateUpdate() {
  const float step = real_time ? Time::real_delta() : Time::delta();
  // Held at zero, as strong drag over a long step would otherwise turn the velocity round: drag 5
  // over 0.3 s gives 1 - 1.5.
  const float kept_speed = std::max(0.0f, 1 - drag * step);
  for (Particle& particle : particles_) {
    particle.age += step;
    particle.velocity = particle.velocity * kept_speed - Vec2{0, gravity * step};
    particle.position += particle.velocity * step;
    particle.rotation += particle.spin * step;
  }
  // Done before emitting, so that the expired make room under max_particles.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!playing_) return;

  // Carries the fraction over between pictures: at rate 10 and a step of 0.016, 0.16 is owed each
  // time, and the seventh picture emits one and keeps 0.12.
  owed_ += rate * step;
  const float whole = std::floor(owed_);
  owed_ -= whole;
  Emit(static_cast<int>(whole));
  if (!loop && (time_ += step) >= duration) Stop();
}

void ParticleSystem::Draw(Batch& batch) const {
  if (!sprite) return;
  // Scales the longer side to 1, so that a particle's size is its longer side: 2 by 1 becomes 1 by
  // 0.5.
  const Vec2 shape = sprite->size / std::max(sprite->size.x, sprite->size.y);
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float alpha = std::min({1.0f, fade_in > 0 ? life / fade_in : 1, fade_out > 0 ? (1 - life) / fade_out : 1});
    const float size = particle.size * Mathf::Lerp(1.0f, end_size, life);
    const Vec2 right = particle.rotation == 0 ? Vec2{size, 0} : Mathf::Rotate({size, 0}, particle.rotation);
    batch.Picture(*sprite, {right, {-right.y, right.x}, particle.position},
                  {-shape.x / 2, -shape.y / 2, shape.x, shape.y}, particle.color.WithAlpha(particle.color.a * alpha),
                  material);
  }
}
