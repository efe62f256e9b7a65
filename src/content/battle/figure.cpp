#include "content/battle/figure.h"

#include "battle/animation/simple_animation.h"
#include "content/battle/parts.h"

void Figure::Build(Unit& fighter) {
  unit_ = &fighter;
  fighter.rigid = &node()->Add<Rigidbody>();
  collider_ = &node()->Add<Collider>();
  shadow_ = AddPicture(node()->AddChild("shadow"), "FX/shadow", Order::kShadows).node();

  Node& stars = node()->AddChild("go_stun");
  AddPicture(stars, "", Order::kSparks, Shader::Unlit);
  stars.Add<SimpleAnimationLoop>().SetSprites(Frames("FX/stun", 3), 0.08f);
  stars.SetActive(false);
  fighter.go_stun = &stars;
}

void Figure::Fit(Vec2 size) {
  width_ = size.x;
  // Narrower than the picture, so that blows are seen to land. It reaches down to the ground from under a flier, and
  // above even the lowest monster's head, so that no shot at chest height slips past.
  constexpr float kBelow = 0.08f;
  const float top = std::max(size.y, 0.24f);
  collider_->SetBox({std::clamp(size.x * 0.7f, 0.16f, 0.34f), top + kBelow}, {0, (top - kBelow) / 2});
  unit_->go_stun->SetLocalPosition({0, size.y});
}

void Figure::LateUpdate() {
  constexpr float kShadowWidth = 0.2f;
  const Vec2 feet = node()->position();
  const float nearness = unit_->didDied ? 0 : Mathf::Clamp01(1 - feet.y * 2.5f);
  shadow_->SetPosition({feet.x, std::min(feet.y, 0.0f) - 0.006f});
  shadow_->SetLocalScale(Vec2{width_ / kShadowWidth, 1} * nearness);
}
