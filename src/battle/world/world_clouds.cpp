/*
 * Moves a fixed set of clouds over a rectangle and brings those that leave it back in from the
 * opposite side. Awake picks the wind before it resets the clouds, because a reset derives the
 * cloud's velocity from it. The lists by cloud share one index, and Update uses it to move, wrap
 * and fade each cloud in turn.
 */
#include "battle/world/world_clouds.h"

#include "foundation/random_ex.h"
#include "foundation/vector_ex.h"
#include "platform/resources.h"

namespace {

// Mirrors a coordinate through the middle: with a limit of 69.9, 70.3 comes back as -69.9, and 12,
// which had not left the area, as -12.
float Wrap(float value, float limit) { return -std::clamp(value, -limit, limit); }

}  // namespace

void WorldClouds::Awake() {
  RandomWind();
  count = node()->child_count();
  sprites = Resources::LoadSprites("BG/clouds");
  // Slightly inside the edge, so that a cloud just brought back does not count as outside again.
  wMax = static_cast<float>(W) - 0.1f;
  yMax = static_cast<float>(H) - 0.1f;
  vel.resize(count);
  // Clouds that are there from the start were never seen coming in.
  since.assign(count, 1e9f);
  for (int i = 0; i < count; ++i) {
    trs.push_back(&node()->child(i));
    rens.push_back(trs[i]->Get<SpriteRenderer>());
    trs[i]->SetLocalPosition({static_cast<float>(Random::Range(-W, W)), static_cast<float>(Random::Range(-H, H))});
    ResetCloud(i);
  }
}

void WorldClouds::RandomWind() {
  wind_spd = Random::Range(SPD_MIN, SPD_MAX);
  wind_dir = VectorEx::RandomPointOnCircle(1);
}

void WorldClouds::ResetCloud(int i) {
  vel.at(i) = wind_dir * RandomEx::RandomizeByPercents(wind_spd, 50);
  const float width = Random::Range(SCALE_MIN, SCALE_MAX);
  trs[i]->SetLocalScale({width, std::min(width, Random::Range(SCALE_MIN, SCALE_MAX) * 0.8f)});
  rens[i]->SetSprite(RandomEx::Sample(sprites));
}

float WorldClouds::Fade(int i) const {
  if (fadeTime <= 0) return 1;
  const float vy = vel[i].y;
  const float y = trs[i]->local_position().y;
  // Seconds until the cloud meets the edge it is heading for. At y 69.5 with H 70 and a rising
  // speed of 0.5 that is 1, which is half strength for a fadeTime of 2. A cloud with no vertical
  // speed never gets there, so fadeTime stands in and causes no fading.
  const float to_edge = vy == 0 ? fadeTime : (static_cast<float>(H) - (vy > 0 ? y : -y)) / std::abs(vy);
  return std::clamp(std::min(to_edge, since[i]) / fadeTime, 0.0f, 1.0f);
}

void WorldClouds::Update() {
  for (int i = 0; i < count; ++i) {
    Vec2 place = trs[i]->local_position() + vel[i] * Time::delta();
    since[i] += Time::delta();
    if (std::abs(place.x) > static_cast<float>(W) || std::abs(place.y) > static_cast<float>(H)) {
      // Has to look at the place before it is wrapped. Leaving by the side does not restart the
      // fade.
      if (std::abs(place.y) > static_cast<float>(H)) since[i] = 0;
      ResetCloud(i);
      place = {Wrap(place.x, wMax), Wrap(place.y, yMax)};
    }
    trs[i]->SetLocalPosition(place);
    if (fadeTime > 0) rens[i]->SetColor(tint.WithAlpha(tint.a * Fade(i)));
  }
}
