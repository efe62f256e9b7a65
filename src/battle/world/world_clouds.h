#pragma once

#include <vector>

#include "platform/render.h"

/// Lets its children drift as clouds on one wind, and wraps them round its area. Lengths are in its own space.
class WorldClouds : public Component {
 public:
  /// Half the width and half the height of the area.
  int W = 40, H = 70;
  float SPD_MAX = 0, SPD_MIN = 0, SCALE_MAX = 1, SCALE_MIN = 1;

  float wind_spd = 0;
  Vec2 wind_dir;
  std::vector<const Sprite*> sprites;
  /// By cloud.
  std::vector<Ref<Node>> trs;
  std::vector<Ref<SpriteRenderer>> rens;
  std::vector<Vec2> vel;
  int count = 0;
  /// Where a cloud comes back in.
  float wMax = 0, yMax = 0;

  /// Takes hold of each cloud at its next reset.
  void RandomWind();
  /// Gives a cloud a new speed, size and picture.
  void ResetCloud(int i);

  void Awake() override;
  void Update() override;
};
