#pragma once

#include <memory>
#include <string>

#include "battle/fighters/unit.h"

class FloatingObject;
class HeroParent;
class SimpleAnimationLoop;
struct Race;
struct SpiritData;
struct Template;

/// A species that fights beside a hero for a while. It sits on the root of its template.
class Spirit : public Unit {
 public:
  static constexpr const char* kTemplate = "Prefabs/spirit";

  // Set by the template.

  Ref<SpriteRenderer> spr;
  Ref<SimpleAnimationLoop> anim;
  /// Given to its bullets.
  Material mat_spirit{.shader = Shader::Spirit};
  Ref<FloatingObject> floating;

  std::shared_ptr<SpiritData> data;
  const Race* meta = nullptr;
  Ref<HeroParent> hero;
  /// The tag of the fighters with whom it starts a clash.
  std::string TagOpponent;
  const Template* go_bullet = nullptr;

  /// The record's species must be in the tables.
  virtual void Init(std::shared_ptr<SpiritData> data, HeroParent* hero, bool isEnemy);
  /// Its level in its hero's collection.
  int GetLevel() const;
  /// Counts as dead from now on, fades away and is destroyed.
  void Dissolve();

  void KnockBack(float ratio) override;
  void Die() override;
  void RefreshStat() override;

  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual Routine Co_Attack();

 private:
  using Unit::Init;

  Routine Co_Impulse(float ratio);
  Routine Co_Vanish();
};
