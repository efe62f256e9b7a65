#pragma once

#include <vector>

#include "platform/render.h"

class FloatingObject;

/// The strip of tiles that leap-frog to stay under the hero. Each tile's node has a picture, a bob and a light.
class Grounds : public Component {
 public:
  /// Seconds between two leaps. The strip keeps up with a speed of one tile in this time.
  static constexpr float kStep = 0.08f;

  /// World units from one tile to the next.
  float tileWidth = 0.16f;
  Ref<Node> hero;

  std::vector<Ref<SpriteRenderer>> sprites;
  std::vector<Ref<FloatingObject>> floatings;
  std::vector<Ref<Light2D>> lights;
  /// The height of the tiles.
  float Y = 0;

  /// Lays the strip under the hero, mostly of `spr0`. Floating ground bobs and glows.
  void Init(const Sprite* spr0, const Sprite* spr1, bool isFloating);
  /// Lines the tiles up from x -1.
  void Arrange();

  void Awake() override;
  void Start() override;

 private:
  void Leap();
};
