#pragma once

#include <string>

#include "battle/fighters/stat_data.h"
#include "platform/physics.h"
#include "platform/render.h"

class Unit;
struct Template;

/// Base of the bullets and swings of monsters and spirits. It sits on the root of a template under "Skill-assets/"; a
/// subclass moves it and passes its contacts to `OnCollision`.
class SkillObject : public Component {
 public:
  // Set by the template.

  /// Played at launch.
  std::string sfxClip = "attack";
  /// Hits every target that it passes.
  bool isSplash = false;
  /// Strikes its target at once, without flying.
  bool isInstant = false;
  /// Mirrors itself when it flies left.
  bool willFlip = false;
  Ref<Collider> col;
  Ref<SpriteRenderer> spr_core;

  AttackData data;
  /// The tag of the fighters that it can hit.
  std::string targetTag;
  Vec2 from, to;
  bool didFinishAttack = false;

  /// Launches a copy of a bullet from `from` at the place `target_x`: a straight one at some height, others at the
  /// ground.
  static SkillObject& Shoot(const Template& bullet, const AttackData& data, Vec2 from, float target_x,
                            const std::string& targetTag);

  /// `target` is whom an instant one strikes; it may be null.
  void Init(const AttackData& data, Vec2 from, Vec2 to, const std::string& targetTag, Unit* target);
  void AffectToUnit(Unit* unit);
  /// Whether the contact was a hit. A dodged bullet glances off.
  bool OnCollision(Collider& other);
  void Reflect();
  void Hide() { node()->Destroy(); }

 protected:
  /// Starts the flight towards `to`: at launch, and again after glancing off.
  virtual void OnInit() {}
};
