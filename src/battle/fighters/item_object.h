#pragma once

#include "platform/render.h"

enum class ItemType { Coin, Soul, Choice };

/// A coin, soul orb or boon card that the hero collects by running past it. It lives in the stage's pool.
class ItemObject : public Component {
 public:
  // Set by the scene.

  Ref<SpriteRenderer> spr;
  /// The glow of a boon card.
  Ref<Node> light2d;

  Ref<Node> hero;
  ItemType type = ItemType::Coin;
  bool didGet = false;

  void Init(ItemType type);
  void Get();

  void Start() override;
  void Update() override;
};
