#pragma once

#include <memory>
#include <vector>

#include "battle/fighters/unit.h"
#include "game/records/hero_data.h"

class ParticleSystem;
class SpellObject;
class ThrownWeapon;

/// An orb that circles a hero for one of his boons.
class HeroBoonObj : public Component {
 public:
  Ref<SpriteRenderer> spr;
  Ref<TrailRenderer> trail;
};

/// What the player's hero and his opponent in a duel share: stats built from a record, equipment, the spell, the thrown
/// weapon and regeneration.
class HeroParent : public Unit {
 public:
  /// World units a second.
  static constexpr float DefSpeed = 1.3f;
  /// Seconds between two regenerations.
  static constexpr float RegenCooldown = 0.2f;

  // Set by the scene.

  Ref<SpriteRenderer> sr_weapon, sr_sub, sr_helm, sr_armor;
  Ref<SpellObject> spell;
  Ref<ThrownWeapon> thrown;
  /// The parents of the orbs.
  Ref<Node> tr_boons_spell, tr_boons_throw;
  Ref<ParticleSystem> ps_heal;

  /// Null until the player's record is loaded; the opponent has one only during a duel.
  HeroData* data = nullptr;
  std::vector<Ref<HeroBoonObj>> boons_spell, boons_throw;
  /// What his collections give.
  BuffData buff_equip, buff_god, buff_art;
  BasicStatLevel stat_god, stat_art, stat_spirit;
  /// When he last regenerated, in real seconds since launch.
  double dt_regen = 0;
  RoutineHandle co_regen;

  void RefreshStat() override;
  virtual void RefreshSkin();
  /// Rebuild the spell and the thrown weapon from his boons.
  virtual void RefreshSpell();
  virtual void RefreshThrow();
  void Refresh();
  /// All his stats in one number.
  BigNumber GetPower() const;
  /// The design that he wears in a slot, or the first one in place of a design that the tables lack.
  const Sprite* WornSprite(EquipType slot) const;

  /// A method or an element replaces the one he has; enhancements add up.
  void AddSpellBoon(std::shared_ptr<SpellBoonData> boon);
  void AddThrownBoon(std::shared_ptr<ChoiceData> boon);
  virtual void RegenHP();
  void KnockBack(float ratio) override;

  void Awake() override;
  void Start() override;

 protected:
  using Unit::Init;
  /// Stands him up with full health, and sets him running.
  void Init(bool isEnemy);
  virtual Routine Co_Regen();
  virtual void UpdateSpell_01s();
  virtual void UpdateThrown_01s();

 private:
  bool CanShoot() const;
  Routine Co_Impulse(float ratio);
};
