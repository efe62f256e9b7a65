#pragma once

#include "battle/fighters/unit.h"

class FloatingObject;
class HPBarSprite;
class SimpleAnimationLoop;
struct Race;
struct Template;

/// Whatever the hero runs into: a monster, the boss or an obstacle. It lives in the stage's pool, hidden while unused.
class Enemy : public Unit {
 public:
  /// Degrees.
  static constexpr float HueShiftForBoss = 40;

  // Set by the scene.

  /// The picture of an obstacle and that of a monster, each on a child of its own.
  Ref<SpriteRenderer> spr_prop, spr_enemy;
  Ref<SimpleAnimationLoop> anim_enemy;
  Ref<HPBarSprite> hpBar;
  /// Bobs a flying monster's picture.
  Ref<FloatingObject> floating;

  const Race* meta = nullptr;
  /// The last thing that it touched was on the player's side.
  bool didCharged = false;
  const Template* go_bullet = nullptr;

  /// Shows it where it stands, as that kind of the running level.
  void Init(UnitType type);
  void CalcBaseStat();
  bool IsMonster() const { return IsLiving(); }
  /// The height at which it rests.
  float Y() const;

  void KnockBack(float v) override;
  void AddHP(BigNumber val, bool isCri) override;
  void Die() override;
  void RefreshStat() override;

  void OnTriggerEnter(Collider& other) override;

 private:
  using Unit::Init;

  void DressAsObstacle();
  void DressAsMonster();
  void EnterAsBoss(float height);
  void PayRewards();
  void ReportKill();
  Routine Co_Impulse();
  Routine Co_Attack();
  Routine Co_Regen();
  Routine Co_Die();
};
