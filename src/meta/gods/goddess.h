#pragma once

#include <string>

#include "platform/render.h"
#include "platform/tween.h"

class HeroParent;
class Text;
struct GodData;

/// The figure of one side's active god, which drifts after that side's hero and never fights.
class Goddess : public Component {
 public:
  // Set by the scene.

  Ref<HeroParent> hero;
  /// On a child.
  Ref<SpriteRenderer> spr;
  /// The speech bubble.
  Ref<Node> tr_blah;
  Ref<Text> txt_blah;
  /// World units a second, and about the seconds that it takes to arrive.
  float maxSpeed = 0, smoothTime = 0;
  /// Its place from the hero.
  Vec2 offset;
  /// The chance, every 0.1 s, that it looks where the hero has got to.
  float percent = 0;

  Ref<Node> tr_hero;
  /// Its velocity, and where it is heading.
  Vec2 vector, dest;
  /// The speed limit; 0 while it is hidden.
  float speed = 0;
  Sequence seq_blah;

  /// Shows the active god of the hero's record, or fades out when there is none.
  void Init();
  void Show(const GodData& data);
  void Hide();
  void SetDest();
  void Blah(const std::string& text);

  void Awake() override;
  void Update() override;
};
