#pragma once

#include <string>

#include "battle/weapons/hero_weapon.h"
#include "game/records/boons.h"

class SimpleRotate;

/// A hero's thrown weapon, and each spinning copy of it in the air.
class ThrownWeapon : public HeroWeapon {
 public:
  static constexpr float CoolTimeDefault = 2;

  // Set by the scene, for the copies.

  Ref<SimpleRotate> rotate;
  Ref<TrailRenderer> trail;

  /// The foes that it may pass through; a copy counts them down.
  int ehc_penetration = 0;

  ThrownWeapon()
      : HeroWeapon({.cooldown = CoolTimeDefault, .interval = 0.12f, .vibration_ms = 2, .sound = "attack_arrow"}) {}

  /// A random boon of 1 to 20 minutes.
  static ChoiceData ToChoiceData();
  static std::string ToStringNameFromChoice(const ChoiceData& data);

  void Init() override;
  void Apply(const ChoiceData& data);
  void AffectToUnit(Unit* unit) override;
  std::string ToStringDesc() const override;
  /// After its last hit it bounces back, harmless, and bursts where it lands.
  void Reflect();
  /// Bursts and returns to the pool.
  void Hide();

  void OnTriggerEnter(Collider& other) override;

 protected:
  void Launch(float x) override;
};
