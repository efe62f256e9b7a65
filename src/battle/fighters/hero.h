#pragma once

#include <string>

#include "battle/fighters/hero_parent.h"

/// The player's hero. He runs right by himself and trades blows with whatever he touches.
class Hero : public HeroParent {
 public:
  /// The shop item with which he regenerates by himself.
  static constexpr const char* kAutoRegenItem = "iab_regen";

  /// Null outside the main scene.
  static Ref<Hero> inst() { return instance_; }

  /// Regenerations asked for since launch, whether or not they healed.
  int cnt_regen = 0;
  std::string TagOpponent = EnemyTag;

  /// Puts him at the start of a stage.
  void Init();

  void AddHP(BigNumber val, bool isCri) override;
  void Die() override;
  /// Takes the sums of the collection windows; the power display and his spirits follow.
  void RefreshStat() override;
  void RegenHP() override;
  void RefreshSpell() override;
  void RefreshThrow() override;
  /// Shows his health on the main screen, after it was written directly.
  void RefreshHealthBar() const;

  // For developers.

  void CheatItems();
  void CheatStat();
  void CheatReset();
  static void Screenshot();

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  Routine Co_Regen() override;
  void UpdateSpell_01s() override;
  void UpdateThrown_01s() override;

 private:
  using HeroParent::Init;

  static inline Ref<Hero> instance_;
};

/// The other player's hero in a duel. His node is hidden at all other times.
class HeroEnemy : public HeroParent {
 public:
  /// Shows him at the far end of the field. The record must last as long as he stands there.
  void Init(HeroData* data);

  void Die() override;
  void RefreshStat() override;

 private:
  using HeroParent::Init;
};
