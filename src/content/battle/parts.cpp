/*
 * Small helpers that add one component or child to a node, set what the battle's pieces have in
 * common, and return it by reference so that the caller can tune it further. Later assignments by
 * the caller replace the defaults set here, such as a trail's sorting order.
 */
#include "content/battle/parts.h"

#include "battle/effects/emitters.h"
#include "content/kit/ui.h"

SpriteRenderer& AddPicture(Node& node, std::string_view sprite, int order, Shader shader) {
  auto& picture = node.Add<SpriteRenderer>();
  if (!sprite.empty()) picture.SetSprite(SceneSprite(sprite));
  picture.sorting_order = order;
  picture.material.shader = shader;
  return picture;
}

Node& AddAt(Node& parent, std::string name, Vec2 place, float scale) {
  Node& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(place);
  child.SetLocalScale(scale);
  return child;
}

ParticleSystem& AddParticles(Node& node, std::string_view sprite, Color color, int order) {
  auto& particles = node.Add<ParticleSystem>();
  particles.sprite = SceneSprite(sprite);
  particles.start_color = color;
  particles.sorting_order = order;
  particles.material.shader = Shader::Unlit;
  return particles;
}

void Stream(ParticleSystem& particles, float rate) {
  particles.rate = rate;
  // Both flags stay set even at rate 0, so a caller can start and stop the flow later through the
  // rate alone.
  particles.loop = particles.play_on_enable = true;
}

TrailRenderer& AddTrail(Node& node, Color color, float width, float seconds) {
  auto& trail = node.Add<TrailRenderer>();
  trail.sprite = SceneSprite("FX/trail");
  trail.start_color = color;
  // The same colour with no opacity, so the tail fades without shifting in hue.
  trail.end_color = color.WithAlpha(0);
  trail.start_width = width;
  trail.time = seconds;
  trail.sorting_order = Order::kTrails;
  trail.material.shader = Shader::Unlit;
  node.Add<ClearTrailOnDisabled>();
  return trail;
}

std::vector<const Sprite*> Frames(std::string_view prefix, int count) {
  std::vector<const Sprite*> frames;
  for (int i = 0; i < count; ++i) frames.push_back(SceneSprite(std::string(prefix) + std::to_string(i)));
  return frames;
}
