/*
 * Flies missiles by giving each frame a heading, mostly the way to the target plus a sideways
 * push, which `Fly` turns into a step and a rotation. The homing body instead sets velocities and
 * leaves the moving to physics.
 */
#include "battle/projectiles/homing.h"

#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"

void Chaser::Fly(Vec2 heading) {
  // Normalizing keeps the pace at `speed`, so a push changes only the direction.
  node()->Translate(heading.Normalized() * speed * Time::delta());
  node()->SetUp(heading);
}

void ChaseCurved::Update() {
  if (!target) return;
  // The way to the target keeps its length here, so a push of 5 weighs half as much as a target 10
  // units off.
  Fly(ToTarget() + vecForce);
  vecForce -= vecForce * Time::delta() * time;
}

void HMSample::Update() {
  if (!target) return;
  Fly(ToTarget().Normalized() + vecForce);
  vecForce *= 0.9f;
}

void SimpleHoming::Update() {
  const Vec2 wanted = target ? ToTarget().Normalized() : Vec2{}, up = node()->up();
  // Angles run anticlockwise, so a target on the right takes a negative turn.
  rb->angular_velocity = (up.x * wanted.y - up.y * wanted.x) * rotateSpeed;
  rb->velocity = up * speed;
}

void SwarmMissile::Start() {
  updateForce = node()->up() * startForce;
  // Reads the target, which must be set before this runs.
  targetPos = node()->position() + ToTarget() * Random::Range(0.1f, 0.9f);
}

void SwarmMissile::Update() {
  Fly((targetPos - node()->position()).Normalized() + updateForce);
  checktime += Time::delta();
  // The order matters: `bCheck` is set only once the time is up and a target exists, so the turn
  // happens a single time.
  if (checktime < checkLimit || !target || std::exchange(bCheck, true)) return;
  updateForce = node()->up() * startForce * 3;
  targetPos = target->position();
}

void SwarmMissileDemo::Update() {
  if (!Input::pointer_pressed()) return;
  for (int i = 0; i < count; ++i) {
    Node& missile = effect->Instantiate(nullptr, node()->position());
    // A count of 8 gives steps of 45 degrees, from 0 to 315. With a count of 0 the loop never gets
    // to the division.
    const int degrees = i * (360 / count);
    missile.SetRotation(static_cast<float>(degrees));
    missile.Get<SwarmMissile>()->target = target;
  }
}
