#pragma once

#include <vector>

#include "platform/render.h"

/// One layer of scenery. Its few props are put ahead of the hero again as they fall behind.
class BackgroundProps : public Component {
 public:
  /// World units between props: at least `minDist`, and up to `avgDist` more.
  float avgDist = 0, minDist = 0;
  /// Props stand up to this high above the layer.
  float randomY = 0;
  /// 1 stands still in the world, and 0 moves with the camera.
  float parallaxEffect = 1;
  /// The hero and the camera.
  Ref<Node> tr_hero, tr_cw;

  float startY = 0;
  Vec2 originScale;
  std::vector<Ref<SpriteRenderer>> sprites;

  /// Lines the props up from the start of the field, each as one of these.
  void Init(const std::vector<const Sprite*>& newSprites);
  /// Takes the renderers under it as its props.
  void FirstSpawn();

  void Start() override;
  void LateUpdate() override;

 private:
  void Arrange();
  float RandomGap() const;
  void Place(Node& prop, float x) const;
  void Recycle();
};
