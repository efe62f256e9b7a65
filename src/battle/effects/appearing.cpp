/*
 * Sets a starting scale, place or angle whenever a node is enabled, and tweens on from there. The
 * scale effects end at 1, whatever scale the node had before.
 */
#include "battle/effects/appearing.h"

#include "foundation/wait_ex.h"
#include "platform/node.h"
#include "platform/random.h"

void ExpandOnEnable::OnEnable() {
  node()->SetLocalScale(0);
  Tweens::Scale(node(), 1, duration);
}

void ShrinkOnEnable::OnEnable() {
  node()->SetLocalScale(startingScale);
  Tweens::Scale(node(), 1, duration).SetEase(Ease::OutElastic);
}

void PopOnEnable::OnEnable() {
  node()->SetLocalScale(zeroStart ? 0 : 3);
  Tweens::Scale(node(), 1, 0.1f).SetDelay(delay).SetReal().OnComplete([this] {
    Tweens::ShakeScale(node(), duration, strength, 1, 90, true).OnComplete([this] { node()->SetLocalScale(1); });
  });
}

// Also keeps a pending pop or wobble from rescaling the node after it is hidden.
void PopOnEnable::OnDisable() { Tweens::Kill(node()); }

void SlideInAndOut::Awake() { originPosition = node()->local_position(); }

Routine SlideInAndOut::Co_Slide() {
  // A tween left from an earlier slide would pull the node away from its start.
  Tweens::Kill(node());
  node()->SetLocalPosition(startPosition);
  co_await WaitEx::GetWait(delay);
  Tweens::LocalMove(node(), originPosition, inTime).SetEase(inEase);
  // Covers the slide in as well as the stay: 2.5 seconds by default.
  co_await WaitEx::GetWait(inTime + waitTime);
  Tweens::LocalMove(node(), endPosition, outTime).SetEase(outEase);
}

void RandomRotationOnEnable2D::OnEnable() { node()->SetRotation(static_cast<float>(Random::Range(0, 360))); }
