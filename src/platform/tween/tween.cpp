/*
 * Owns all running tweens in one list and moves them on once per TweenSystem::Step. Handles hold
 * weak references, so calls on a finished tween do nothing. Killing only marks a tween as ended;
 * Step erases marked ones after its loop, so the list never shrinks while callbacks run from it.
 */
#include <utility>

#include "platform/engine/systems.h"
#include "platform/frame_time.h"
#include "platform/tween/tween_state.h"

namespace {

/// Frames do not add up to round times exactly.
constexpr float kSlack = 1e-4f;

std::vector<std::shared_ptr<TweenState>> tweens;
float current_progress = 0;

Tween Start(EntityId target, float duration, std::function<Tweens::Apply()> begin) {
  return Tween(tweens.emplace_back(
      std::make_shared<TweenState>(TweenState{.target = target, .duration = duration, .begin = std::move(begin)})));
}

void Advance(TweenState& tween) {
  const float step = tween.real ? Time::real_delta() : Time::delta();
  // With time at a standstill nothing happens, not even the start of a tween without delay.
  if (step == 0) return;
  tween.elapsed += step;
  const float played = tween.elapsed - tween.delay;
  if (played < -kSlack) return;
  // `begin` is emptied before it is called, so the starting values are read only once.
  if (tween.begin) tween.apply = std::exchange(tween.begin, {})();
  // A duration of 0 is on its last step at once, which also avoids dividing by it.
  const bool is_last = played >= tween.duration - kSlack;
  current_progress = is_last ? 1 : Mathf::Clamp01(played / tween.duration);
  if (tween.apply) tween.apply(Evaluate(tween.ease, current_progress));
  // If `apply` killed the tween, it ends without completing. Otherwise it is marked first, so
  // playing() is already false inside `on_complete`.
  if (!is_last || std::exchange(tween.ended, true)) return;
  if (tween.on_complete) tween.on_complete();
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (const auto state = state_.lock()) state->delay = seconds;
  return *this;
}

Tween& Tween::SetReal(bool real) {
  if (const auto state = state_.lock()) state->real = real;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  if (const auto state = state_.lock()) state->on_complete = std::move(action);
  return *this;
}

bool Tween::playing() const {
  const auto state = state_.lock();
  return state && !state->ended && state->target.alive();
}

void Tween::Kill() {
  if (const auto state = state_.lock()) state->ended = true;
}

Sequence& Sequence::Append(Tween tween) {
  if (const auto state = tween.state_.lock()) {
    // The tween's own delay counts from the end of the steps before: after a length of 3, a delay
    // of 0.5 becomes 3.5, and a duration of 1 makes the length 4.5.
    state->delay += length_;
    length_ = state->delay + state->duration;
    steps_.push_back(tween);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  length_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
  // A tween of no duration and no movement, there only to complete at this point of the sequence.
  return Append(Start(target_, 0, {}).OnComplete(std::move(action)));
}

void Sequence::Kill() {
  for (Tween& step : steps_) step.Kill();
}

Tween Tweens::Custom(const Entity* target, float duration, std::function<Apply()> begin) {
  if (!target) ThrowMissingEntity();
  return Start(target->entity_id(), duration, std::move(begin));
}

void Tweens::Kill(const Entity* target) {
  if (!target) return;
  for (const auto& tween : tweens) {
    if (tween->target == target->entity_id()) tween->ended = true;
  }
}

float Tweens::linear_progress() { return current_progress; }

void TweenSystem::Step() {
  // Callbacks may start tweens and so move the list's storage. The state stays put behind its
  // shared pointer, and the fixed count leaves new tweens for the next step.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (!tween.target.alive()) tween.ended = true;
    if (!tween.ended) Shielded([&] { Advance(tween); });
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->ended; });
}

void TweenSystem::Reset() { tweens.clear(); }
