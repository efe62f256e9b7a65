#pragma once

#include "foundation/big_number.h"

struct BuffData;

enum class AttackElementalType { Normal, Magic };

/// A fighter's defence, magical resistance, evasion and resistance to critical hits.
struct ResistData {
  BigNumber def, res, eva, crr;
};

/// The offence of a fighter or of one hit: physical and magical attack, accuracy and critical power.
struct AttackData {
  struct Hit {
    BigNumber damage;
    bool isCritical = false;
  };

  BigNumber atk, mag, acc, cri;

  /// What is left of it after a defence, at least 1. Rolls for a critical hit.
  Hit GetResisted(const ResistData& res) const;
  BigNumber Total() const { return atk + mag; }
  AttackElementalType BiggestElement() const { return AttackElementalType::Normal; }
};

/// Scales the two attacks and keeps the rest; a factor of 0 leaves nothing at all.
AttackData operator*(const AttackData& a, float m);

/// All the stats of a fighter.
struct StatData {
  /// The most health, the health regained in one step, and the weight in a clash.
  BigNumber hp, rgn, tuf;
  /// World units a second.
  float spd = 0.2f;
  /// Shots a second.
  float aspd = 0;
  AttackData of;
  ResistData df;

  void AddBuff(const BuffData& b);
};
