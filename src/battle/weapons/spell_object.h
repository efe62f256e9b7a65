#pragma once

#include <vector>

#include "battle/weapons/hero_weapon.h"

class ParticleSystem;
class ProjectileFlat2D;
struct SpellBoonData;

/// A hero's spell, and each of its shots. A shot hurts every foe that it touches until it arrives.
class SpellObject : public HeroWeapon {
 public:
  static constexpr float CoolTimeDefault = 8;
  static constexpr Color color_fire{1, 0.3f, 0, 1}, color_ice{0.6f, 0.8f, 1, 1}, color_poison{0.1f, 1, 0.3f, 1};
  static constexpr Color color_elec{1, 0.9f, 0.3f, 1}, color_dark{1, 0.5f, 1, 1}, color_none{0.75f, 0.75f, 1, 1};

  // Set by the scene, for shots.

  /// The trail, coloured by the element.
  std::vector<Ref<ParticleSystem>> pss;
  Ref<ProjectileFlat2D> method_flat;

  SpellMethod method = SpellMethod::Curved;
  SpellElement el = SpellElement::None;

  SpellObject() : HeroWeapon({.cooldown = CoolTimeDefault, .interval = 0.15f, .vibration_ms = 5, .sound = "spell"}) {}

  void Init() override;
  /// A boon that names nothing known changes nothing.
  void Apply(const SpellBoonData& data);
  int GetCount() const override;
  void RefreshColor();
  void AffectToUnit(Unit* unit) override;
  /// Bursts, shrinks and returns to the pool.
  void Hide();

  void OnTriggerEnter(Collider& other) override { Strike(other, el); }

 protected:
  void Launch(float x) override;

 private:
  void Fly(SpellMethod way, Vec2 to);
};
