#pragma once

#include <string>
#include <string_view>

#include "game/records/kinds.h"
#include "platform/physics.h"
#include "platform/render.h"

class HeroParent;
class ProjectileCurved2D;
class Unit;
struct AttackData;

/// What the spell and the thrown weapon share. One of each sits on a hero, holds what his boons have made of it and
/// fires volleys; it needs only `hero` and `spr`, and its node may be hidden. The shots are further ones from the
/// stage's pools, with a collider and the movers on their node.
class HeroWeapon : public Component {
 public:
  // Set by the scene.

  Ref<HeroParent> hero;
  Ref<SpriteRenderer> spr;
  Ref<ProjectileCurved2D> method_curved;

  bool isEnemy = false;
  /// The tag of the fighters that it hurts.
  std::string TagOpponent;
  /// How many boons of each kind it has.
  int ehc_count = 0, ehc_cool = 0, ehc_power = 0;
  /// Seconds between two volleys, and until the next.
  float cooldown, cool_remain;

  /// Takes its hero's side and forgets every boon.
  virtual void Init();
  /// Shots in a volley.
  virtual int GetCount() const { return ehc_count + 1; }
  void RefreshCooltime();
  /// Lets time pass, and fires when the cooldown is over.
  void CountDown(float seconds);
  void Shot();
  virtual void AffectToUnit(Unit* unit) = 0;
  /// One line for each enhancement.
  virtual std::string ToStringDesc() const;

  void OnDisable() override;

 protected:
  struct Traits {
    /// Seconds between two volleys without boons, and between two shots of one volley.
    float cooldown, interval;
    int vibration_ms;
    const char* sound;
  };

  explicit HeroWeapon(Traits traits) : cooldown(traits.cooldown), cool_remain(traits.cooldown), traits_(traits) {}

  /// Sends one shot off from `x`, just ahead of the hero, unless the pool is empty.
  virtual void Launch(float x) = 0;
  /// Shows a shot from the pool at `start`, as one of `source`.
  void TakeOff(const HeroWeapon& source, Vec2 start);
  /// A distance towards the other side.
  float Ahead(float distance) const { return isEnemy ? -distance : distance; }
  /// Its hero's accuracy and critical power, with his two attacks raised by the power boons.
  AttackData PoweredAttack() const;
  /// Hurts what it touched, if that is of the other side, and tells whether it was.
  bool Strike(Collider& other, SpellElement sparks);
  /// Adds "name: +++" to a description, unless `pluses` is 0.
  static void Describe(std::string& lines, std::string_view key, int pluses);

 private:
  Routine Co_Volley();

  Traits traits_;
};
