#pragma once

#include <string>
#include <vector>

#include "battle/fighters/stat_data.h"
#include "game/records/kinds.h"
#include "platform/physics.h"
#include "platform/render.h"

class StatusEffect;

/// Base of every fighter: heroes, spirits, enemies and obstacles. Its node also carries its body and its collider, and
/// the node's tag tells its side.
class Unit : public Component {
 public:
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* EnemyTag = "Enemy";
  static constexpr const char* UnTagged = "Untagged";

  // Set by the scene.

  Ref<Rigidbody> rigid;
  /// What flashes and effects tint.
  std::vector<Ref<SpriteRenderer>> sprites;
  Material mat_dissolve{.shader = Shader::Dissolve};
  Material mat_default;
  /// Shown while it is stunned.
  Ref<Node> go_stun;

  UnitType type = UnitType::Hero;
  BigNumber hp_cur;
  StatData stat;
  /// At most one of each element.
  std::vector<Ref<StatusEffect>> fxs;
  /// The dead take no more health changes and no new effects.
  bool didDied = false;
  /// Fights on the far side, and runs left.
  bool isEnemy = false;
  /// The signed length of the lightest knock-back.
  float KNOCKBACK_DIR = 0;
  /// Reeling from a heavy blow.
  bool isStun = false;
  RoutineHandle co_impulse, co_stun, co_colorEffect;

  /// Begins a new life on a side, free of whatever was moving, stunning or tinting it.
  virtual void Init(UnitType type, bool isEnemy);
  /// Rolls for a dodge, and shows one.
  virtual bool CheckDodge(const AttackData& atk);
  /// Takes a hit that may be dodged, and one that may not.
  virtual void GetAttack(const AttackData& atk);
  virtual void GetAttackDamage(const AttackData& atk);
  /// `v` is the other's toughness over its own.
  virtual void KnockBack(float v) {}
  /// Heals or, below 0, hurts, with a flash and a floating number.
  virtual void AddHP(BigNumber val, bool isCri);
  virtual void Die();
  virtual void RefreshStat() {}

  bool IsActive() const { return node()->active_self(); }
  bool IsLiving() const { return type <= UnitType::Boss; }
  Vec2 position() const { return node()->position(); }
  /// From 0 to 1.
  float HealthFraction() const { return (hp_cur / stat.hp).n; }
  float ToughnessOver(const Unit& other) const { return (stat.tuf / other.stat.tuf).n; }
  /// The fighter that a collider belongs to, if its node has that tag.
  static Unit* FighterOf(const Collider& collider, const std::string& tag);

  void StartToRun();
  void StopToRun() { rigid->velocity = {}; }
  /// Holds it still for half a second.
  void Stun();

  /// Starts an effect whose damage is a share of `adata`, or renews the one of that element.
  void AddEffect(SpellElement el, const AttackData& adata);
  void RemoveEffect(StatusEffect* fx);
  /// A short flash.
  void ColorEffect(Color col);
  /// The tint of its effects.
  Color GetDefaultColor() const;
  void RefreshAddColorByFX() { SetAddColor(GetDefaultColor()); }

 protected:
  /// The sound and the sparks of two fighters meeting.
  static void ShowClash(const Unit& touched, int sparks);
  /// Stops and hops back to the height `y`, the farther the greater `ratio`. Returns the extra seconds that it reels.
  float HopBack(float ratio, float y);
  /// Burns a picture away, by `step` of it every 0.02 s.
  Routine Co_Dissolve(Ref<SpriteRenderer> picture, float step);

 private:
  void SetAddColor(Color color);
  Routine Co_Stun();
  Routine Co_ColorEffect(Color color);
};
