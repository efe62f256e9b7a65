/*
 * Holds the arithmetic of combat stats: damage after defence, critical hits, scaling and buffs.
 * GetResisted pierces the physical and magical attacks separately, adds them, and then rolls once
 * for a critical hit on the sum.
 */
#include "battle/fighters/stat_data.h"

#include <algorithm>

#include "game/records/buff_data.h"
#include "game/tables/race.h"

namespace {

// An attack of 100 against a defence of 199 leaves 10000 / 200 = 50. Against 0 it would be 10000,
// so the cap makes it 120. The 1 added keeps the divisor above zero at no defence.
BigNumber Pierce(const BigNumber& attack, const BigNumber& defence) {
  return std::min(attack * attack / (defence + 1), attack * 1.2f);
}

template <class Number>
void Raise(Number& stat, float share) {
  if (share != 0) stat *= 1 + share;
}

}  // namespace

AttackData::Hit AttackData::GetResisted(const ResistData& res) const {
  const BigNumber damage = std::max(Pierce(atk, res.def) + Pierce(mag, res.res), BigNumber(1));
  // A crr of 0 rules out critical hits. With cri 10 and crr 9, the multiplier below is 10 / 10 +
  // 1.5 = 2.5.
  if (res.crr == 0 || !(cri * 15.0f / (res.crr + 1)).Chance()) return {damage, false};
  return {damage * (cri / (res.crr + 1) + 1.5f), true};
}

AttackData operator*(const AttackData& a, float m) {
  return m == 0 ? AttackData() : AttackData{a.atk * m, a.mag * m, a.acc, a.cri};
}

// Shares multiply, so two buffs of 0.5 give 2.25 times the stat, and -0.9 leaves a tenth.
void StatData::AddBuff(const BuffData& b) {
  Raise(hp, b.hp);
  Raise(rgn, b.rgn);
  Raise(tuf, b.tuf);
  Raise(spd, b.spd);
  Raise(of.atk, b.atk);
  Raise(of.mag, b.mag);
  Raise(of.acc, b.acc);
  Raise(of.cri, b.cri);
  Raise(df.def, b.def);
  Raise(df.res, b.res);
  Raise(df.eva, b.eva);
  Raise(df.crr, b.crr);
}

StatData BasicStatLevel::ToRealStat() const {
  return {.hp = int64_t{hp} * HpByStat,
          .rgn = static_cast<float>(rgn) * RgnByStat,
          .tuf = tuf,
          .of = {atk, mag, acc, cri},
          .df = {def, res, eva, crr}};
}

// A btype other than "p" or "m" leaves both attacks at 0.
AttackData Race::GetBulletStat(const AttackData& origin) const {
  return {btype == "p" ? origin.atk : 0, btype == "m" ? origin.mag : 0, origin.acc, origin.cri};
}
