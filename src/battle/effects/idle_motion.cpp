/*
 * Keeps idle objects moving. Hops, wiggles and turns are routines that repeat after a wait;
 * bobbing, swelling and scrolling are computed from the clock, so they gather no error from frame
 * to frame. The tilt drift alone adds up its steps, within limits.
 */
#include "battle/effects/idle_motion.h"

#include "foundation/transform_ex.h"
#include "foundation/wait_ex.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "platform/ui_layout.h"

namespace {

// The period is the time for one radian, so a full swing takes about 6.28 times as long.
float Wave(float head_start, float period) { return static_cast<float>(std::sin((Time::now() + head_start) / period)); }

}  // namespace

Routine Bouncer::Co_Bounce() {
  co_await WaitEx::GetWait(Random::Range(0.0f, startDelay));
  // Drawn once for each enabling, so one object hops evenly. It includes the hop itself, because a
  // jump begun in mid-air would take that height as its new ground.
  const Wait rest = WaitEx::GetWait(delay * Random::Range(0.0f, randomness) + delay + duration);
  while (true) {
    Tweens::LocalJump(node(), node()->local_position(), power, 1, duration);
    co_await rest;
  }
}

Routine ClickingObject::Co_Wiggle() {
  co_await WaitEx::GetWait(Random::Range(0.0f, _delay));
  while (true) {
    Tweens::PunchRotation(node(), _power, _duration, 10, 1);
    co_await WaitEx::GetWait(_delay);
  }
}

void FloatingObject::Start() { random = Random::Range(0.0f, PERIOD); }

void FloatingObject::Update() { TransformEx::LocalPositionY(node(), RANGE * Wave(random, PERIOD)); }

// Calls Update itself, so it needs no enabled component. It lasts ten PERIODs, but at least 3
// seconds.
Routine FloatingObject::Co_Float() {
  for (float left = std::max(3.0f, 10 * PERIOD); left > 0; left -= Time::delta()) {
    Update();
    co_await WaitFrame();
  }
}

void IdleScaler::Start() {
  originScale = node()->local_scale();
  random = static_cast<float>(Random::Range(0, 100));
}

// The swing is added, not multiplied: a scale of 2 with range 0.3 moves between 1.7 and 2.3.
void IdleScaler::Update() { node()->SetLocalScale(originScale + Vec2{1, 1} * Wave(random, period) * range); }

Routine SimpleRotate::Co_Rotate() {
  while (true) {
    // The remainder keeps the angle from growing without end.
    node()->SetLocalRotation(std::fmod(node()->local_rotation() - _rotate, 360.0f));
    co_await WaitEx::GetWait(interval);
  }
}

void OffsetScroller::Update() {
  // The picture repeats, and a small offset stays precise however long the game runs.
  offset = {static_cast<float>(std::fmod(Time::now() * _speed, 1)), 0};
  _renderer->material.main_tex_offset = offset;
}

void MoveByAccel::Awake() {
  origin = RectTransform::Of(*node()).anchored_position();
  // Limits become absolute: -50 about a place at 200 turns into 150. This must happen only once,
  // or they would shift again.
  min_x += origin.x;
  max_x += origin.x;
  min_y += origin.y;
  max_y += origin.y;
}

void MoveByAccel::OnEnable() {
  x = origin.x;
  y = origin.y;
  node()->rect()->SetAnchoredPosition(origin);
}

void MoveByAccel::Update() {
  // A reading of exactly zero counts as having no sensor.
  if (Input::acceleration() == Vec3{}) return;
  const Vec2 step = Input::acceleration().xy() * Time::delta() * speed;
  if (isX) x = std::clamp(x + step.x, min_x, max_x);
  if (isY) y = std::clamp(y + step.y, min_y, max_y);
  node()->rect()->SetAnchoredPosition({x, y});
}
