/*
 * Keeps a short strip of ground under the hero by moving a tile from one end to the other. Awake
 * gathers tiles, bobs and lights into parallel lists, so index i has to mean the same tile in all
 * three. Init lays and dresses the strip, and the timer set in Start moves at most one tile a
 * step.
 */
#include "battle/world/grounds.h"

#include "battle/effects/idle_motion.h"
#include "foundation/random_ex.h"
#include "foundation/transform_ex.h"

void Grounds::Awake() {
  sprites = node()->GetAllInChildren<SpriteRenderer>();
  floatings = node()->GetAllInChildren<FloatingObject>();
  lights = node()->GetAllInChildren<Light2D>();
  Y = sprites.at(0)->node()->position().y;
}

void Grounds::Start() {
  InvokeRepeating(kStep, kStep, [this] { Leap(); });
}

void Grounds::Init(const Sprite* spr0, const Sprite* spr1, bool isFloating) {
  for (size_t i = 0; i < sprites.size(); ++i) {
    sprites[i]->SetSprite(RandomEx::Percent(70) ? spr0 : spr1);
    sprites[i]->node()->SetPosition({hero->position().x - 2 + tileWidth * static_cast<float>(i), Y});
    floatings.at(i)->SetEnabled(isFloating);
    lights.at(i)->SetEnabled(isFloating);
    if (isFloating) lights[i]->cookie = spr0;
  }
}

void Grounds::Arrange() {
  for (size_t i = 0; i < sprites.size(); ++i) {
    TransformEx::PositionX(sprites[i]->node(), tileWidth * static_cast<float>(i) - 1);
  }
}

void Grounds::Leap() {
  const auto x_of = [](const SpriteRenderer* tile) { return tile->node()->position().x; };
  const auto [first, last] = std::ranges::minmax(sprites, {}, x_of);
  const float hero_x = hero->position().x;
  // With the hero at 10, a last tile beyond 13 goes to the left of the first; failing that, a
  // first tile short of 7 goes to the right of the last. The new place is reckoned from the
  // opposite end, which keeps the spacing at one tile width.
  if (x_of(last) > hero_x + 3) {
    last->node()->SetPosition({x_of(first) - tileWidth, Y});
  } else if (x_of(first) < hero_x - 3) {
    first->node()->SetPosition({x_of(last) + tileWidth, Y});
  }
}
