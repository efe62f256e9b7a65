/*
 * Scrolls one layer of scenery at its own pace and reuses a fixed set of props around the hero.
 * The layer follows a share of the camera's position each frame, while a check ten times a second
 * moves a prop that is too far behind or ahead to the hero's other side. First-time setup comes
 * from whichever of Init and Start runs first, with an empty prop list as the sign that it is
 * still due.
 */
#include "battle/world/background_props.h"

#include "foundation/random_ex.h"

void BackgroundProps::Start() {
  if (sprites.empty()) FirstSpawn();
  InvokeRepeating(0.1f, 0.1f, [this] { Recycle(); });
}

void BackgroundProps::FirstSpawn() {
  startY = node()->position().y;
  sprites = node()->GetAllInChildren<SpriteRenderer>();
  originScale = sprites.at(0)->node()->local_scale();
  Arrange();
}

void BackgroundProps::Init(const std::vector<const Sprite*>& newSprites) {
  if (sprites.empty()) FirstSpawn();
  // The camera has just jumped. The layer follows first, or it would drag the props off their new places.
  LateUpdate();
  Arrange();
  for (SpriteRenderer* prop : sprites) prop->SetSprite(RandomEx::Sample(newSprites));
}

void BackgroundProps::LateUpdate() {
  const float camera_x = tr_cw->position().x;
  // With an effect of 0.25 and the camera at x 8 the layer stands at 6, so its props slide past at
  // a quarter of the camera's speed.
  node()->SetPosition({camera_x - camera_x * parallaxEffect, startY});
}

float BackgroundProps::RandomGap() const { return minDist + Random::Range(0.0f, avgDist); }

void BackgroundProps::Place(Node& prop, float x) const { prop.SetPosition({x, startY + Random::Range(0.0f, randomY)}); }

void BackgroundProps::Arrange() {
  float x = -5;
  for (SpriteRenderer* prop : sprites) Place(*prop->node(), x += RandomGap());
}

void BackgroundProps::Recycle() {
  const float hero_x = tr_hero->position().x;
  for (SpriteRenderer* sprite : sprites) {
    Node& prop = *sprite->node();
    if (prop.position().x + 4 < hero_x) {
      Place(prop, hero_x + 3 + RandomGap());
      // Reckoned from the size kept at setup, not from the prop's present one, so that repeated
      // recycling cannot make it grow or shrink without end.
      const Vec2 scale = originScale * Random::Range(0.8f, 1.2f);
      prop.SetLocalScale({RandomEx::Percent(50) ? -scale.x : scale.x, scale.y});
      return;
    }
    if (prop.position().x > hero_x + 10) {
      Place(prop, hero_x - 3 - RandomGap());
      return;
    }
  }
}
