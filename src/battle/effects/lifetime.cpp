/*
 * Ends the life of a node by destroying or hiding it after a time taken from its animation, its
 * particles or its own settings. Hidden nodes can be enabled again, so the hiding components set
 * up their timer or fade in OnEnable, whereas the destroying ones count just once.
 */
#include "battle/effects/lifetime.h"

#include "battle/animation/simple_animation.h"
#include "foundation/object_pools.h"
#include "foundation/wait_ex.h"
#include "platform/device.h"
#include "platform/particles.h"
#include "platform/widgets.h"

void AutoDestroyAnimation::Start() {
  const Ref<Flipbook<SpriteRenderer>> animation = node()->Get<Flipbook<SpriteRenderer>>();
  // Four frames at 0.25 make 1 second. Sprites set after this do not change the time.
  Invoke(animation->delay * static_cast<float>(animation->sprites.size()), [this] { node()->Destroy(); });
}

void AutoDestroyParticle::Start() {
  Invoke(node()->Get<ParticleSystem>()->duration, [this] { node()->Destroy(); });
}

void HidingTimer::Hide() { node()->SetActive(false); }

void HidingTimer::OnEnable() {
  Invoke(seconds(), [this] { Hide(); });
}

float AutoHideParticle::seconds() const { return node()->Get<ParticleSystem>()->duration; }

void InactivateFadeOut::Awake() {
  if (!graphic) graphic = node()->Get<Graphic>();
  color = graphic->color();
  // Both waits are built once, so changing wait later has no effect.
  w_wait = WaitEx::GetWait(wait);
  w_dur = WaitEx::GetWait(dur);
}

void InactivateFadeOut::OnEnable() {
  StopAllRoutines();
  StartRoutine(Co_FadeOut());
}

Routine InactivateFadeOut::Co_FadeOut() {
  graphic->SetColor(color);
  // The last run left the fade at 0, which restoring the colour alone need not undo.
  graphic->CrossFadeAlpha(1, 0, true);
  co_await w_wait;
  graphic->CrossFadeAlpha(0, dur, true);
  co_await w_dur;
  node()->SetActive(false);
}

void SimpleDestroy::DestroySelf() { node()->Destroy(); }

void ShrinkDestroy::Update() {
  passed += Time::delta();
  // The exchange is reached only after LIFE has passed and is false just the first time, so one
  // tween starts.
  if (passed <= LIFE || std::exchange(isShrinking, true)) return;
  Tweens::Scale(node(), 0.0f, SHRINK_TIME).OnComplete([this] { node()->Destroy(); });
}

void SetInactiveInEditor::Start() {
  if (Device::IsEditor()) node()->SetActive(false);
}

void LoadPoolingObjOnHide::OnDisable() {
  // Without an object from the pool nothing is placed.
  if (Node* left = ObjectPools::Get(objectKey)) left->SetPosition(node()->position());
}
