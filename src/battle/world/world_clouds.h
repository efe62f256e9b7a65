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
  /// The clouds' colour. Where the area's top or bottom edge lies in view, a cloud fades out over `fadeTime` seconds
  /// before it leaves through that edge and in again after it comes back, so that it never jumps across the sky; 0
  /// for no fading.
  Color tint{1, 1, 1, 1};
  float fadeTime = 0;
  /// By cloud: seconds since it came back in through the top or bottom edge.
  std::vector<float> since;

  /// Takes hold of each cloud at its next reset.
  void RandomWind();
  /// Gives a cloud a new speed, size and picture.
  void ResetCloud(int i);

  /// How much of the tint's alpha a cloud shows, from 0 to 1.
  float Fade(int i) const;

  void Awake() override;
  void Update() override;
};
