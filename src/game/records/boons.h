#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/big_number.h"
#include "game/records/buff_data.h"
#include "game/records/kinds.h"

struct Race;
struct Sprite;

// The timed boons. An active one is held by shared pointer, since the record, the fighter and the slot that shows it
// all count down the same one. `r` is always the remaining seconds of game time.

/// A boon card; an active thrown-weapon boon is kept as its card.
struct ChoiceData {
  ChoiceType type = ChoiceType::Gold;
  /// The amount of a soul card.
  std::optional<BigNumber> reward;
  /// By type: the amount of gold, the id of the race, god or artifact, or a `ThrownEnhance`.
  int key = 0;
  float r = 0;
  RECORD_FIELDS(type, reward, key, r)
};

struct GodData {
  int id = 0;
  float r = 0;
  RECORD_FIELDS(id, r)

  /// Lasts as long as the player's level of the card's god allows.
  static std::shared_ptr<GodData> New(const ChoiceData& choice);
  BuffData GetEquipEffect() const;
};

struct ArtifactData {
  int id = 0;
  float r = 0;
  RECORD_FIELDS(id, r)

  /// Lasts as long as the player's level of the card's artifact allows.
  static std::shared_ptr<ArtifactData> New(const ChoiceData& choice);
  BuffData GetEquipEffect() const;
};

struct SpiritData {
  /// The most spirits that can be active at once.
  static constexpr int MaxCount = 4;
  /// Experience for each unit of a summon's bet.
  static constexpr int GachaMulti = 500;
  /// Stat levels for each spirit level and stat point of the species.
  static constexpr float PassiveStatMulti = 0.076f;

  /// Of the race.
  int id = 0;
  float r = 0;
  RECORD_FIELDS(id, r)

  /// The total experience, and the gold, needed to raise level `lv`.
  static int ExpToUpgrade(int lv);
  static int GoldToUpgrade(int lv);

  /// Lasts as long as the player's level of the card's spirit allows.
  static std::shared_ptr<SpiritData> New(const ChoiceData& choice);
  /// The stat levels that spirits of these levels, by race id, give their hero.
  static BasicStatLevel PassiveStats(const std::vector<int>& levels);
  /// The species that the player has reached, in table order.
  static std::vector<const Race*> GetAvailables();
  /// Draws an available species and an amount of experience, which `adding` gives to the player.
  static std::pair<const Race*, int> Gacha(float bet, bool adding);
};

struct SpellBoonData {
  SpellBoonType t = SpellBoonType::Method;
  /// The name of a `SpellMethod`, `SpellElement` or `SpellEnhance`, by `t`.
  NullableText k;
  float r = 0;
  RECORD_FIELDS(t, k, r)

  /// A random boon of 1 to 20 minutes.
  static std::shared_ptr<SpellBoonData> New();
  std::string ToStringName() const;
  const Sprite* GetIcon() const;
};
