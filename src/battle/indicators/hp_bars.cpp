/*
 * Fills health bars and lets a strip behind them trail the loss. FillAmount changes the fill first
 * and then calls Notify, because the follower reads its goal from the fill. The follower then
 * shrinks in Update and hides its node on reaching the goal.
 */
#include "battle/indicators/hp_bars.h"

#include "foundation/transform_ex.h"
#include "platform/widgets.h"

void HPBarFollower::Notify() {
  node()->SetActive(true);
  // Healing lifts the strip at once; a loss is left for Update.
  if (value() < goal()) SetValue(goal());
}

void HPBarFollower::Update() {
  if (value() > goal()) {
    // At 0.9 a second, a drop from 1 to 0.55 takes half a second. The max stops it from passing
    // the goal.
    SetValue(std::max(goal(), value() - SPEED * Time::delta()));
  } else {
    node()->SetActive(false);
  }
}

void HPBarSpriteFollower::SetValue(float value) { TransformEx::LocalScaleX(node(), value); }

void HPBarImageFollower::Awake() { me = node()->Get<Image>(); }

float HPBarImageFollower::goal() const { return origin->fill(); }

// The bar may be filled while its screen is still hidden, before the creation hook has set `me`.
float HPBarImageFollower::value() const { return me ? me->fill() : goal(); }

void HPBarImageFollower::SetValue(float value) { me->SetFill(value); }

void HPBarSprite::FillAmount(float val) {
  TransformEx::LocalScaleX(tr_fill, Mathf::Clamp01(val));
  follower->Notify();
}

void HPBarImage::SetColor(Color color) { bar->SetColor(color); }

void HPBarImage::FillAmount(float ratio) {
  bar->SetFill(ratio);
  follower->Notify();
}

void HPBarImage::FillAmount(float cur, float max) {
  if (max != 0) FillAmount(cur < 0 || max < 0 ? 0 : cur / max);
}
