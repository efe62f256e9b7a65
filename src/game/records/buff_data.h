#pragma once

#include <optional>
#include <string>

#include "game/records/basic_stat_level.h"

/// Percentage modifiers of the stats: 0.1 means +10 %. `aspd` is carried, but every sum and product drops it.
struct BuffData {
  float hp = 0, rgn = 0, tuf = 0, spd = 0, aspd = 0;
  float atk = 0, mag = 0, acc = 0, cri = 0;
  float def = 0, res = 0, eva = 0, crr = 0;
  /// Soul income.
  float soul = 0;
  RECORD_FIELDS(hp, rgn, tuf, spd, aspd, atk, mag, acc, cri, def, res, eva, crr, soul)

  BuffData UpByLevel(int lv) const;
  /// One line for each modifier that is set.
  std::string ToStringInfo() const;

  // What levelling up costs and gives, alike for artifacts, gods and spirits.

  static int ReqShardToUp(int lv);
  static int ReqGoldToEhc(int lv);
  /// Seconds for which a boon lasts at that level.
  static int DurationForOwnedEffect(int lv);
  /// `lv` levels of the one stat that goes with the id.
  static BasicStatLevel GetOwnBasicStat(int id, int lv);

  BuffData& operator+=(const BuffData& other);
  bool operator==(const BuffData&) const = default;
};

BuffData operator+(const BuffData& a, const BuffData& b);
BuffData operator*(const BuffData& buff, float m);
/// An absent operand leaves the other as it is, and an absent record stays absent.
std::optional<BuffData> operator+(const std::optional<BuffData>& a, const std::optional<BuffData>& b);
std::optional<BuffData> operator*(const std::optional<BuffData>& buff, float m);
