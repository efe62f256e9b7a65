#pragma once

#include <optional>
#include <string>

#include "platform/record.h"

struct StatData;

/// Levels of the eleven stats: bought with soul or runes, or granted by gods, artifacts and spirits.
struct BasicStatLevel {
  static constexpr int kStatCount = 11;
  /// Hit points and regeneration for each level.
  static constexpr int HpByStat = 10;
  static constexpr float RgnByStat = 0.2f;

  int hp = 0, rgn = 0, tuf = 0, atk = 0, mag = 0, acc = 0, cri = 0, def = 0, res = 0, eva = 0, crr = 0;
  RECORD_FIELDS(hp, rgn, tuf, atk, mag, acc, cri, def, res, eva, crr)

  BasicStatLevel() = default;
  /// Every stat at level `n`.
  explicit BasicStatLevel(int n);

  /// By stat number, from `hp` 0 to `crr` 10.
  int& operator[](int stat);
  int operator[](int stat) const;

  int TotalLevel() const;
  /// One line for each stat that has a level.
  std::string ToStringInfo() const;
  StatData ToRealStat() const;

  BasicStatLevel& operator+=(const BasicStatLevel& other);
  bool operator==(const BasicStatLevel&) const = default;
};

BasicStatLevel operator+(BasicStatLevel a, const BasicStatLevel& b);
/// An absent operand leaves the other as it is.
std::optional<BasicStatLevel> operator+(const std::optional<BasicStatLevel>& a, const std::optional<BasicStatLevel>& b);
