#pragma once

#include <array>
#include <string>

#include "platform/clock.h"
#include "platform/math.h"
#include "platform/ordered_map.h"

struct Race;
struct StageDatas;

/// Five normal levels: the key of their biome, and the nicks of their two common species and of their boss.
struct StageRow {
  std::string s, z0, z1, b;
  DateTime d;
};

/// One biome.
struct StageMeta {
  /// Normal levels for each row.
  static constexpr int StageUnit = 5;
  /// The two biomes of the ticket stages come first.
  static const OrderedMap<std::string, StageMeta> stages;
  static const std::array<StageRow, 52> meta;

  /// Names its pictures and its text.
  std::string key;
  /// Of its light.
  Color color;
  /// The ground is a chain of floating islands.
  bool isFloating = false;
  bool trap = false;

  /// The row of a level. After the last they begin again.
  static int GetModifiedIndex(int level);
  /// Throws `std::runtime_error` when the tables lack one of the row's species.
  static StageDatas GetNormalMeta(int level);
};

/// A row with its biome and its species looked up.
struct StageDatas {
  const StageMeta* s = nullptr;
  const Race *z0 = nullptr, *z1 = nullptr, *b = nullptr;
};
