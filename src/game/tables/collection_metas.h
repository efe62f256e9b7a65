#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/records/boons.h"

class IndexItem;
class ItemSlot;

// The rows of what the player collects. Each `Gacha` draws a row and a count, which `adding` gives to the player.

/// One design of a piece of equipment; its id is also its level.
struct EquipMeta : BuffData {
  int id = 0;
  DERIVED_RECORD_FIELDS(BuffData, id)

  const Sprite* GetIcon(EquipType type) const;
  /// Coins, and gold, needed to raise level `lv`.
  static int ReqShardToUp(int lv);
  static int ReqGoldToEhc(int lv);

  void InitToIndexItem(IndexItem* item, int type, std::function<void()> cb) const;
  static std::pair<EquipType, int> Gacha(float bet, bool adding);
  /// Shows coins as the design of the type's present level.
  static void CoinToSlot(ItemSlot* slot, int type, int count);
};

/// Its modifiers are what each owned level gives.
struct ArtifactMeta : BuffData {
  int id = 0;
  int unlock = 0;
  DERIVED_RECORD_FIELDS(BuffData, id, unlock)

  const Sprite* GetIcon() const;
  std::string GetName() const;
  /// What it gives while it is the active artifact.
  BuffData GetEquipEffect() const { return *this * 2; }
  ChoiceData ToChoiceData() const { return {.type = ChoiceType::Artifact, .key = id}; }
  /// The name of the first stat that it changes; empty when there is none.
  std::string GetTargetStatString() const;

  int GetLevel() const;
  void InitToSlot(ItemSlot* slot, int count) const;
  static std::pair<const ArtifactMeta*, int> Gacha(float bet, bool adding);
};

/// Its modifiers are what each owned level gives.
struct GodMeta : BuffData {
  int id = 0;
  /// The stage from which it is available.
  int unlock = 0;
  int price = 0;
  /// What it gives while it is the active god.
  BuffData e;
  DERIVED_RECORD_FIELDS(BuffData, id, unlock, price, e)

  const Sprite* GetIcon() const;
  std::string GetName() const;
  ChoiceData ToChoiceData() const { return {.type = ChoiceType::God, .key = id}; }

  int GetLevel() const;
  void InitToSlot(ItemSlot* slot, int count) const;
  /// The gods that the player has reached, in table order.
  static std::vector<const GodMeta*> GetAvailables();
  static std::pair<const GodMeta*, int> Gacha(float bet, bool adding);
};
